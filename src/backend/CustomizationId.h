#pragma once

#include "backend/SkinTypes.h"

#include <cstdint>
#include <optional>

namespace Quillane {

// The backend's number for a costume piece: 1000000 + set x 100 + slot.
class CustomizationId {
public:
    static constexpr std::uint32_t BASE = 1000000;

    static std::uint32_t Encode(SkinTuple piece);
    // Nothing when the set or the slot it names does not exist.
    static std::optional<SkinTuple> Decode(std::uint32_t id);
};

} // namespace Quillane
