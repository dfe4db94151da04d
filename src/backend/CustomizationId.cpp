#include "backend/CustomizationId.h"

namespace Quillane {

std::uint32_t CustomizationId::Encode(SkinTuple piece) {
    return BASE + static_cast<std::uint32_t>(piece.skinSetType) * 100 +
           static_cast<std::uint32_t>(piece.skinItemTarget);
}

std::optional<SkinTuple> CustomizationId::Decode(std::uint32_t id) {
    // Integer arithmetic: the set is the hundreds above the base, the slot what is left.
    const std::int64_t set = static_cast<std::int64_t>(id / 100) - BASE / 100;
    if (set < 0 || set >= static_cast<std::int64_t>(ESkinSetType::COUNT)) return std::nullopt;
    const std::int64_t slot = static_cast<std::int64_t>(id) - set * 100 - BASE;
    if (slot < 0 || slot >= static_cast<std::int64_t>(ESkinItemTarget::COUNT)) return std::nullopt;
    return SkinTuple{static_cast<ESkinSetType>(set), static_cast<ESkinItemTarget>(slot)};
}

} // namespace Quillane
