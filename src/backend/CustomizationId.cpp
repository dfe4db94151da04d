#include "backend/CustomizationId.h"

#include <cmath>

namespace Quillane {

std::uint32_t CustomizationId::Encode(SkinTuple piece) {
    return BASE + static_cast<std::uint32_t>(piece.skinSetType) * 100 +
           static_cast<std::uint32_t>(piece.skinItemTarget);
}

std::optional<SkinTuple> CustomizationId::Decode(std::uint32_t id) {
    // The set is the hundreds above the base, taken in single precision as the backend's ids always
    // have been: every id naming a piece is far below 2^24, so this is exact where it matters, and an id
    // that float rounding could blur lies far outside the sets anyway.
    const auto hundreds = static_cast<std::int64_t>(std::floor(static_cast<float>(id) / 100.0f));
    const std::int64_t set = hundreds - BASE / 100;
    if (set < 0 || set >= static_cast<std::int64_t>(ESkinSetType::COUNT)) return std::nullopt;
    const std::int64_t slot = static_cast<std::int64_t>(id) - set * 100 - BASE;
    if (slot < 0 || slot >= static_cast<std::int64_t>(ESkinItemTarget::COUNT)) return std::nullopt;
    return SkinTuple{static_cast<ESkinSetType>(set), static_cast<ESkinItemTarget>(slot)};
}

} // namespace Quillane
