/*
 * Maps authored curve names to properties through a fixed table, and tells which properties step
 * instead of blending.
 */
#include "platform/anim/AnimatedProperty.h"

#include <array>
#include <utility>

namespace Quillane {

// Matching is exact and case-sensitive, and an unknown name is not an error: "Color.a" comes back
// as Float, and the caller must keep the name itself to find the registered property. A new
// built-in property needs a row here, or its name would be read as Float too.
std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 11> names{{
        {"localPosition.x", AnimatedProperty::PositionX},
        {"localPosition.y", AnimatedProperty::PositionY},
        {"localRotation", AnimatedProperty::Rotation},
        {"localScale.x", AnimatedProperty::ScaleX},
        {"localScale.y", AnimatedProperty::ScaleY},
        {"color.r", AnimatedProperty::ColorR},
        {"color.g", AnimatedProperty::ColorG},
        {"color.b", AnimatedProperty::ColorB},
        {"color.a", AnimatedProperty::ColorA},
        {"active", AnimatedProperty::Active},
        {"sprite", AnimatedProperty::Sprite},
    }};
    for (const auto& [text, property] : names)
        if (text == name) return property;
    if (name.empty()) return std::nullopt;
    return AnimatedProperty::Float;
}

bool IsDiscrete(AnimatedProperty property) {
    return property == AnimatedProperty::Active || property == AnimatedProperty::Sprite;
}

} // namespace Quillane
