#pragma once

#include "platform/core/Math.h"

namespace Quillane {

// Where one camera puts the world on the renderer's output this frame: world units to output pixels
// (origin top-left, y down).
struct CameraView {
    Vector2 center;          // world point at the middle of the viewport
    float pixelsPerUnit = 1; // output pixels per world unit
    Rect pixelRect;          // the viewport on the output

    Vector2 ToPixels(Vector3 world) const {
        return {pixelRect.x + pixelRect.width / 2 + (world.x - center.x) * pixelsPerUnit,
                pixelRect.y + pixelRect.height / 2 - (world.y - center.y) * pixelsPerUnit};
    }
};

} // namespace Quillane
