#pragma once

#include <optional>
#include <string_view>

namespace Quillane {

// What a curve drives on its object. Float is a property a component registered by name.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    Rotation,
    ScaleX,
    ScaleY,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active,
    Sprite,
    Float
};

// The authored name ("localPosition.x", "color.a", "active", "sprite"...); any other non-empty name
// is a registered float property.
std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name);
// Active and Sprite jump from key to key; the others can blend.
bool IsDiscrete(AnimatedProperty property);

} // namespace Quillane
