#pragma once

#include "platform/core/Transform.h"
#include "platform/render/CameraView.h"
#include "platform/render/IRenderer.h"

namespace Quillane {

// A transform's local plane as seen by a camera: maps local points straight to output pixels (one
// affine map per object and frame, rather than walking the parents for every corner).
class WorldQuad {
public:
    WorldQuad(const Transform& transform, const CameraView& view) {
        const Vector2 origin = view.ToPixels(transform.LocalToWorld(Vector3{0, 0, 0}));
        _origin = origin;
        _xAxis = view.ToPixels(transform.LocalToWorld(Vector3{1, 0, 0})) - origin;
        _yAxis = view.ToPixels(transform.LocalToWorld(Vector3{0, 1, 0})) - origin;
    }

    Vector2 At(float x, float y) const { return _origin + _xAxis * x + _yAxis * y; }
    // Output pixels one local unit along x covers.
    float pixelsPerUnitX() const { return _xAxis.Magnitude(); }

    // The local rectangle from (left, bottom) to (right, top) showing the uv part of a texture;
    // left > right mirrors it.
    Quad Make(float left, float bottom, float right, float top, const Rect& uv) const {
        return Quad{{At(left, top), At(right, top), At(right, bottom), At(left, bottom)}, uv};
    }

private:
    Vector2 _origin, _xAxis, _yAxis;
};

} // namespace Quillane
