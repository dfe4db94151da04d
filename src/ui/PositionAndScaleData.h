#pragma once

#include "platform/core/Math.h"

namespace Quillane {

// A target of PositionAndScaleTween: a local 2D position (x and y are used) and a uniform scale.
struct PositionAndScaleData {
    Vector3 position;
    float scale = 1.0f;
};

} // namespace Quillane
