#pragma once

#include "platform/core/Ref.h"

namespace Quillane {

class SpriteRenderer;
class TweenPosition;

// The right half of the closed pod and its slide.
struct PeapodTransitionAnimationEnd {
    Ref<SpriteRenderer> closedRight;
    Ref<TweenPosition> tweenRight;
};

} // namespace Quillane
