/*
 * Resamples the curve each frame from the points' current positions and writes it into the
 * LineRenderer.
 */
#include "ui/BezierLineRenderer.h"

#include "platform/render/LineRenderer.h"

#include <algorithm>

namespace Quillane {

Vector3 BezierLineRenderer::Point(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    // Blending the two legs and then their results gives the curve: t = 0.5 is p0/4 + p1/2 + p2/4.
    return Vector3::Lerp(Vector3::Lerp(p0, p1, t), Vector3::Lerp(p1, p2, t), t);
}

void BezierLineRenderer::Awake() {
    if (!line) line = GetComponent<LineRenderer>();
}

void BezierLineRenderer::Update() {
    if (!point0 || !point1 || !point2 || !line) return;
    const int steps = std::max(divisions, 1); // no division by a zero count
    const Vector3 p0 = point0->position(), p1 = point1->position(), p2 = point2->position();
    // Six divisions need seven points, the first on p0 and the last on p2.
    line->SetPositionCount(steps + 1);
    for (int i = 0; i <= steps; ++i)
        line->SetPosition(i, Point(p0, p1, p2, static_cast<float>(i) / static_cast<float>(steps)));
}

} // namespace Quillane
