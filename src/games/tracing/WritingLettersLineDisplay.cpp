/*
 * Samples a stroke's curve into a line renderer and colours the samples by how much is traced.
 * Draw fixes positions and widths in world space, so it must run again if the path or its space
 * changes; SetFillAmount and Repaint only recolour the existing points.
 */
#include "games/tracing/WritingLettersLineDisplay.h"

#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

namespace {

// Logarithmic rise from 0 to 1: with c at 5, k of 0, 1, 2 and 5 gives 0, 0.30, 0.60 and 1. Zero is
// caught before log10.
float Taper(float k, float c) {
    const float x = 10 * k / c;
    return x <= 0 ? 0 : std::clamp(std::log10(x), 0.0f, 1.0f);
}

} // namespace

Vector3 WritingLettersLineDisplay::WorldPoint(Vector2 local) const {
    const Vector3 point{local.x, local.y, 0};
    return _space ? _space->LocalToWorld(point) : point;
}

void WritingLettersLineDisplay::Draw() {
    LineRenderer* line = _line.get();
    if (!line) return;
    // A length of 400 at 0.25 points per unit gives 100 points; the minimum of 2 keeps the
    // division by n - 1 valid.
    const int n = std::max(2, static_cast<int>(std::round(_path.length() * PointsByUnit)));
    std::vector<Vector3> points(static_cast<std::size_t>(n));
    std::vector<float> widths(points.size(), _width);
    const float c = static_cast<float>(std::max(1, RoundedEdgePointsCount));
    for (int k = 0; k < n; ++k) {
        points[static_cast<std::size_t>(k)] =
            WorldPoint(_path.GetPointAtTime(static_cast<float>(k) / (n - 1)));
        if (_path.isClosedLoop()) continue;
        float& w = widths[static_cast<std::size_t>(k)];
        if (k < RoundedEdgePointsCount) w = _width * Taper(static_cast<float>(k), c);
        // Counted from the far end, the last two points get zero width; on very short strokes this
        // taper overrides the one at the start.
        const int m = n - 2 - k;
        if (k >= n - RoundedEdgePointsCount - 1) w = m <= 0 ? 0 : _width * Taper(static_cast<float>(m), c);
    }
    line->SetUseWorldSpace(true);
    line->SetRound(true);
    line->SetPositions(std::move(points));
    line->SetWidths(std::move(widths));
    Repaint();
}

void WritingLettersLineDisplay::SetFillAmount(float fill) {
    _fillAmount = std::clamp(fill, 0.0f, 1.0f);
    Repaint();
}

void WritingLettersLineDisplay::Repaint() {
    LineRenderer* line = _line.get();
    if (!line) return;
    const int n = line->positionCount();
    // At half fill of 100 points, indexes 0 to 50 are filled; point 0 is filled even at zero.
    const int a = static_cast<int>(std::floor(_fillAmount * n));
    std::vector<Color> colors(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        colors[static_cast<std::size_t>(k)] = k <= a ? FilledColor : NotFilledColor;
    line->SetPointColors(std::move(colors));
}

void WritingLettersLineDisplay::BringToFront(int order) {
    if (LineRenderer* line = _line.get()) line->SetSortingOrder(order);
}

} // namespace Quillane
