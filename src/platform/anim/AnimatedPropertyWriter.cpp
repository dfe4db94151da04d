/*
 * Applies one curve value to a game object, choosing the receiving component by the curve's
 * property. CanWrite tells beforehand whether a receiver exists; Write passes over missing colour
 * or sprite components in silence. Colour and transform writes read the present value, replace one
 * part and store it back, so separate curves for x and y, or for r and a, add up on the same
 * object.
 */
#include "platform/anim/AnimatedPropertyWriter.h"

#include <cmath>

#include "platform/anim/AnimationRegistries.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/Image.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

namespace {

bool IsColor(AnimatedProperty property) {
    return property == AnimatedProperty::ColorR || property == AnimatedProperty::ColorG ||
           property == AnimatedProperty::ColorB || property == AnimatedProperty::ColorA;
}

// Everything but red, green and blue lands on alpha, so the property must have passed IsColor
// first, as it has in Write.
Color WithChannel(Color color, AnimatedProperty property, float value) {
    switch (property) {
    case AnimatedProperty::ColorR:
        color.r = value;
        break;
    case AnimatedProperty::ColorG:
        color.g = value;
        break;
    case AnimatedProperty::ColorB:
        color.b = value;
        break;
    default:
        color.a = value;
        break;
    }
    return color;
}

// The default case is rotation. Write sends here whatever it has not handled itself, so a new
// property without a case in either switch would turn the object.
void WriteTransform(Transform& transform, AnimatedProperty property, float value) {
    Vector3 position = transform.localPosition();
    Vector3 scale = transform.localScale();
    switch (property) {
    case AnimatedProperty::PositionX:
        position.x = value;
        break;
    case AnimatedProperty::PositionY:
        position.y = value;
        break;
    case AnimatedProperty::ScaleX:
        scale.x = value;
        break;
    case AnimatedProperty::ScaleY:
        scale.y = value;
        break;
    default:
        transform.SetLocalRotation(value);
        return;
    }
    // Both are stored whichever one changed; the other gets back the value just read, and z is
    // kept in each.
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
}

} // namespace

// Colour accepts any Graphic, but a sprite needs an Image or a SpriteRenderer. The remaining
// properties use the transform or the active flag of the object itself, so they need no component.
bool AnimatedPropertyWriter::CanWrite(const GameObject& target, const ClipCurve& curve) {
    if (IsColor(curve.property))
        return target.GetComponent<SpriteRenderer>() != nullptr || target.GetComponent<Graphic>() != nullptr;
    if (curve.property == AnimatedProperty::Sprite)
        return target.GetComponent<SpriteRenderer>() != nullptr || target.GetComponent<Image>() != nullptr;
    if (curve.property == AnimatedProperty::Float)
        return AnimatedFloatRegistry::Handles(target, curve.floatName);
    return true;
}

void AnimatedPropertyWriter::Write(GameObject& target, const ClipCurve& curve, float value,
                                   const AnimationClip& clip) {
    if (IsColor(curve.property)) {
        // The two lookups are not alternatives: an object with both components has both coloured.
        if (auto* sprite = target.GetComponent<SpriteRenderer>())
            sprite->SetColor(WithChannel(sprite->color(), curve.property, value));
        if (auto* graphic = target.GetComponent<Graphic>())
            graphic->SetColor(WithChannel(graphic->color(), curve.property, value));
        return;
    }
    switch (curve.property) {
    case AnimatedProperty::Active:
        // Strictly above 0.5 means active, so 0.5 itself is off. Comparing first limits SetActive
        // to real changes, although a curve may write the same value again and again.
        if (target.activeSelf() != (value > 0.5f)) target.SetActive(value > 0.5f);
        return;
    case AnimatedProperty::Sprite: {
        // The value is an index into the clip's sprites, rounded to the nearest: 1.6 picks sprite
        // 2. A negative index turns into a huge size_t, so the single comparison below rejects
        // both ends and the current picture stays.
        const auto index = static_cast<size_t>(std::lround(value));
        if (index >= clip.sprites().size()) return;
        const Sprite& picture = clip.sprites()[index];
        if (auto* sprite = target.GetComponent<SpriteRenderer>()) sprite->SetSprite(picture);
        if (auto* image = target.GetComponent<Image>()) image->SetSprite(picture);
        return;
    }
    case AnimatedProperty::Float:
        AnimatedFloatRegistry::Dispatch(target, curve.floatName, value);
        return;
    default:
        WriteTransform(target.transform(), curve.property, value);
        return;
    }
}

} // namespace Quillane
