#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class LineRenderer;

// Draws a line along the quadratic Bézier curve through three objects' world positions.
class BezierLineRenderer : public Component {
public:
    Ref<Transform> point0;
    Ref<Transform> point1;
    Ref<Transform> point2;
    Ref<LineRenderer> line; // defaults to the one on its own object
    int divisions = 6;

    static Vector3 Point(Vector3 p0, Vector3 p1, Vector3 p2, float t);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Quillane
