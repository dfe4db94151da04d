#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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

// The enumeration name of an item ("Blueberry"), empty for a value outside the enumeration.
constexpr std::string_view ConsumableTypeName(EConsumableType type) {
    constexpr std::array<std::string_view, 11> names = {"None",       "Blueberry", "Blackberry", "Raspberry",
                                                        "Cherry",     "Apple",     "Plum",       "Grape",
                                                        "Strawberry", "Tassel",    "Worm"};
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < static_cast<std::int32_t>(names.size())
               ? names[static_cast<std::size_t>(value)]
               : std::string_view{};
}

} // namespace Quillane
