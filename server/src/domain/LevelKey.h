#pragma once

#include "domain/LevelType.h"

#include <compare>
#include <cstdint>

namespace Quillane::Server {

// One level: its activity type and its id within that type.
struct LevelKey {
    ELevelType type = ELevelType::AlphabeticPrinciple;
    int32_t id = 0;

    auto operator<=>(const LevelKey&) const = default;
};

} // namespace Quillane::Server
