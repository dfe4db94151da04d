/*
 * Converts vectors between Quillane and Box2D component by component, without scaling.
 */
#pragma once

#include <box2d/b2_math.h>

#include "platform/core/Math.h"

namespace Quillane {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

inline Vector2 ToVector2(const b2Vec2& v) {
    return {v.x, v.y};
}

} // namespace Quillane
