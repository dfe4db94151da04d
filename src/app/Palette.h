/*
 * Turns 0xRRGGBB numbers into float colours at compile time and names the shared ones; Hex also
 * serves callers that need a colour outside the list, such as white.
 */
#pragma once

#include "platform/core/Math.h"

namespace Quillane {

// The one palette of the game's art and screens.
namespace Palette {

// Each channel is one byte divided by 255, so 0xFFA300 gives red 1, green 163 / 255 ≈ 0.64 and
// blue 0. Alpha is separate, and bits above the low 24 are ignored.
constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

inline constexpr Color Cream = Hex(0xFBF5E9);
inline constexpr Color Ink = Hex(0x1E2340);
inline constexpr Color Leaf = Hex(0x6BAA43);
inline constexpr Color Sun = Hex(0xEFDA1C);
inline constexpr Color Orange = Hex(0xFFA300);
inline constexpr Color Raspberry = Hex(0xF44063);
inline constexpr Color Pink = Hex(0xEF4B96);
inline constexpr Color Violet = Hex(0x8856D8);
inline constexpr Color Sky = Hex(0x4198D8);
inline constexpr Color Night = Hex(0x2F394F);

} // namespace Palette
} // namespace Quillane
