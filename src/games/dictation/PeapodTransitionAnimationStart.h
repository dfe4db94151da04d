#pragma once

#include "platform/core/Ref.h"

namespace Quillane {

class SpriteRenderer;
class TweenPosition;

// The left half of the closed pod and its slide.
struct PeapodTransitionAnimationStart {
    Ref<SpriteRenderer> closedLeft;
    Ref<TweenPosition> tweenLeft;
};

} // namespace Quillane
