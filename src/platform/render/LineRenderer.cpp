/*
 * Turns a list of points into one batch of plain coloured triangles. DrawPoints projects the
 * points and widths to pixels with the view, adds a quad per segment and, for a round line, a disc
 * per point, then submits everything in one DrawGeometry call. Widths and colours are looked up by
 * a point's number in the whole line, so drawing a part gives its points the same look as drawing
 * it all.
 */
#include "platform/render/LineRenderer.h"

#include <cmath>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/CameraView.h"

namespace Quillane {

void LineRenderer::SetPositionCount(int count) {
    // Existing points are kept as far as the new count reaches; a negative count empties the line.
    _positions.resize(static_cast<std::size_t>(std::max(0, count)));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer: no point {} (of {})", index, positionCount());
        return {};
    }
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer: no point {} (of {})", index, positionCount());
        return;
    }
    _positions[static_cast<std::size_t>(index)] = position;
}

namespace {

float Along(int index, int count) {
    // Goes by point number, not distance: point 1 of 5 gives 0.25 wherever it lies. A single point
    // gives 0, the start value, which also avoids dividing by zero.
    return count > 1 ? static_cast<float>(index) / (count - 1) : 0;
}

} // namespace

float LineRenderer::WidthAt(int index) const {
    // A list shorter than the line covers its first points only, and the rest take the ramp over
    // the whole line: with 2 widths for 5 points, point 2 gets the value halfway.
    if (index >= 0 && index < static_cast<int>(_widths.size()))
        return _widths[static_cast<std::size_t>(index)];
    return Mathf::Lerp(_startWidth, _endWidth, Along(index, positionCount()));
}

Color LineRenderer::ColorAt(int index) const {
    if (index >= 0 && index < static_cast<int>(_colors.size()))
        return _colors[static_cast<std::size_t>(index)];
    return Color::Lerp(_startColor, _endColor, Along(index, positionCount()));
}

void LineRenderer::Draw(RenderContext& context, const CameraView& view) {
    DrawPoints(context, view, _firstDrawnPoint, positionCount() - 1);
}

void LineRenderer::DrawPoints(RenderContext& context, const CameraView& view, int first, int last) const {
    const int count = positionCount();
    first = std::max(0, first);
    last = std::min(last, count - 1);
    // A lone point has no segment, so it shows only as the disc of a round line.
    if (last < first || (first == last && !_round)) return;
    // Local widths follow the transform's x scale alone; the absolute value keeps them positive
    // when it is mirrored.
    const float scale = _useWorldSpace ? 1.0f : std::fabs(transform().lossyScale().x);
    const int drawn = last - first + 1;
    std::vector<Vector2> points(static_cast<std::size_t>(drawn));
    std::vector<float> halfWidths(points.size());
    for (int i = 0; i < drawn; ++i) {
        const Vector3 p = _positions[static_cast<std::size_t>(first + i)];
        points[static_cast<std::size_t>(i)] = view.ToPixels(_useWorldSpace ? p : transform().LocalToWorld(p));
        halfWidths[static_cast<std::size_t>(i)] = WidthAt(first + i) * scale * view.pixelsPerUnit / 2;
    }

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // One quad per segment, its ends as wide as its points; a loop closes only when drawn whole.
    const bool closes = _loop && count > 2 && first == 0 && last == count - 1;
    const int segments = closes ? drawn : drawn - 1;
    for (int s = 0; s < segments; ++s) {
        // These index the projected points, so first is added back for ColorAt. The remainder
        // matters for the closing segment: with 4 points, s = 3 joins 3 to 0.
        const int a = s, b = (s + 1) % drawn;
        const Vector2 d = points[b] - points[a];
        const float length = d.Magnitude();
        // Coinciding points give no direction for a normal, and dividing by the length would fail.
        // In a round line their discs are still drawn.
        if (length <= 0) continue;
        const Vector2 normal{-d.y / length, d.x / length};
        // Taken from the vector's size rather than from s, since skipped segments add no vertices.
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({points[a] + normal * halfWidths[a], ColorAt(first + a), {}});
        vertices.push_back({points[b] + normal * halfWidths[b], ColorAt(first + b), {}});
        vertices.push_back({points[b] - normal * halfWidths[b], ColorAt(first + b), {}});
        vertices.push_back({points[a] - normal * halfWidths[a], ColorAt(first + a), {}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Round joints and ends: a disc at every point covers the gaps between segments.
    if (_round) {
        for (int i = 0; i < drawn; ++i) {
            const float r = halfWidths[static_cast<std::size_t>(i)];
            // About one rim point per pixel of radius, within limits: radius 3 gives 8, 20 gives
            // 20 and 50 gives 32.
            const int steps = std::clamp(static_cast<int>(r), 8, 32);
            const int centre = static_cast<int>(vertices.size());
            const Color color = ColorAt(first + i);
            vertices.push_back({points[static_cast<std::size_t>(i)], color, {}});
            for (int k = 0; k < steps; ++k) {
                const float angle = 2 * std::numbers::pi_v<float> * k / steps;
                vertices.push_back(
                    {points[static_cast<std::size_t>(i)] + Vector2{std::cos(angle), std::sin(angle)} * r,
                     color,
                     {}});
                // The remainder joins the last rim point to the first: with 8 steps, k = 7 uses
                // rim points 7 and 0.
                indices.insert(indices.end(), {centre, centre + 1 + k, centre + 1 + (k + 1) % steps});
            }
        }
    }
    context.renderer.DrawGeometry(nullptr, vertices, indices);
}

} // namespace Quillane
