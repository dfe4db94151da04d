#pragma once

#include "platform/core/Math.h"

namespace Quillane {

enum class SwipeDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

// One swipe: StartPosition is the finger's latest position, EndPosition where the swipe began.
struct SwipeData {
    Vector2 StartPosition;
    Vector2 EndPosition;
    SwipeDirection Direction = SwipeDirection::Up;
};

} // namespace Quillane
