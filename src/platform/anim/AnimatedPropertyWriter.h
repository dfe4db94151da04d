#pragma once

#include "platform/anim/AnimationClip.h"

namespace Quillane {

class GameObject;

// Writes sampled values onto objects: the transform, the colour and sprite of a SpriteRenderer or a
// GUI Graphic/Image, the active flag, or a float a component registered (AnimatedFloatRegistry).
class AnimatedPropertyWriter {
public:
    // Whether the object has what the curve drives (the transform and active flag always).
    static bool CanWrite(const GameObject& target, const ClipCurve& curve);
    static void Write(GameObject& target, const ClipCurve& curve, float value, const AnimationClip& clip);
};

} // namespace Quillane
