#pragma once

#include <cstdint>

namespace Quillane {

// The items a child holds; the value is also the item's number on the wire.
enum class EConsumableType : std::int32_t {
    None = 0,
    Blueberry = 1,
    Blackberry = 2,
    Raspberry = 3,
    Cherry = 4,
    Apple = 5,
    Plum = 6,
    Grape = 7,
    Strawberry = 8,
    Tassel = 9,
    Worm = 10
};

enum class ECollectableType : std::int32_t { None = 0, Star = 1 };

} // namespace Quillane
