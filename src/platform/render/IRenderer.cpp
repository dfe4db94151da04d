/*
 * Builds rounded rectangles and thick lines out of plain coloured triangles, so that a renderer
 * has only the primitives to implement. Both compute their corners in output pixels and pass them
 * to DrawGeometry without a texture. A rectangle with almost no rounding goes to FillRect instead.
 */
#include "platform/render/IRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Quillane {

void IRenderer::FillRoundedRect(const Rect& rect, float radius, const Color& color) {
    // At most half the shorter side, so that neighbouring arcs can meet but not overlap: a 100 by
    // 40 rectangle asked for radius 30 gets 20.
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    if (radius < 0.5f) {
        FillRect(rect, color);
        return;
    }
    // A fan around the centre through each corner's arc; enough steps that arcs look round.
    const int steps = std::clamp(static_cast<int>(radius / 2), 3, 16);
    // Top-right, bottom-right, bottom-left, top-left: with y down, growing angles turn clockwise
    // on the output, so the arcs follow one another around the rim.
    const Vector2 centres[4] = {{rect.x + rect.width - radius, rect.y + radius},
                                {rect.x + rect.width - radius, rect.y + rect.height - radius},
                                {rect.x + radius, rect.y + rect.height - radius},
                                {rect.x + radius, rect.y + radius}};
    std::vector<Vertex> vertices;
    vertices.reserve(4 * (steps + 1) + 1);
    vertices.push_back({{rect.x + rect.width / 2, rect.y + rect.height / 2}, color, {}});
    for (int corner = 0; corner < 4; ++corner) {
        const float start = (corner - 1) * std::numbers::pi_v<float> / 2; // -90°, 0°, 90°, 180°
        // Both ends of the arc are included, and joining one arc's end to the next one's start
        // makes the straight edges. Radius 20 gives 10 steps, so 44 rim points.
        for (int i = 0; i <= steps; ++i) {
            const float angle = start + i * std::numbers::pi_v<float> / 2 / steps;
            vertices.push_back(
                {{centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)},
                 color,
                 {}});
        }
    }
    std::vector<int> indices;
    const int rim = static_cast<int>(vertices.size()) - 1;
    indices.reserve(rim * 3);
    for (int i = 0; i < rim; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        // The remainder closes the fan: with 44 rim points, i = 43 gives the triangle 0, 44, 1.
        indices.push_back(1 + (i + 1) % rim);
    }
    DrawGeometry(nullptr, vertices, indices);
}

void IRenderer::DrawLine(Vector2 from, Vector2 to, float width, const Color& color) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0 || width <= 0) return;
    // The normal, scaled to half the width: from (0, 0) to (10, 0) with width 4 it is (0, 2), so
    // the long edges lie at y = 2 and y = -2.
    const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    const Vertex vertices[4] = {{{from.x + nx, from.y + ny}, color, {}},
                                {{to.x + nx, to.y + ny}, color, {}},
                                {{to.x - nx, to.y - ny}, color, {}},
                                {{from.x - nx, from.y - ny}, color, {}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(nullptr, vertices, indices);
}

} // namespace Quillane
