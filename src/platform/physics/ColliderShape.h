#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace Quillane {

// One convex piece of a collider in its object's local space: a circle (radius > 0, around center)
// or a convex polygon of at most 8 points. The world maps it through the object's Transform.
struct ColliderShape {
    std::vector<Vector2> points;
    Vector2 center;
    float radius = 0;
};

} // namespace Quillane
