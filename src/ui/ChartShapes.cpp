/*
 * Builds each shape as the outline of a convex polygon, which Fan turns into triangles for a
 * single painter call. Bar and Dot gather their outlines through Arc, while Line works out its
 * four corners itself. The points must follow the outline in order, because Fan joins neighbours
 * as they come.
 */
#include "ui/ChartShapes.h"

#include "platform/gui/GuiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillane::ChartShapes {

namespace {

constexpr int ArcSteps = 8; // per quarter circle: round enough at the charts' sizes

// A convex polygon as a fan from its first point.
void Fan(GuiPainter& painter, RectTransform& space, const std::vector<Vector2>& points, Color color) {
    if (points.size() < 3) return;
    std::vector<int> indices;
    // Four points give the triangles (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    std::vector<Vector2> uv(points.size(), Vector2{0, 0});
    painter.DrawTriangles(space, points, uv, indices, nullptr, color);
}

// Appends both end points too, so successive arcs continue one outline. Angles are in radians,
// counter-clockwise with y up.
void Arc(std::vector<Vector2>& points, Vector2 centre, float radius, float from, float to) {
    for (int i = 0; i <= ArcSteps; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / ArcSteps;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
}

} // namespace

void Bar(GuiPainter& painter, RectTransform& space, const Rect& bar, float radius, Color color) {
    if (bar.width <= 0 || bar.height <= 0) return;
    // Half the width keeps the two top arcs from overlapping, and the height keeps them above the
    // bottom edge: a bar 10 wide and 3 high with radius 8 gets 3.
    const float r = std::min({radius, bar.width / 2, bar.height});
    const float pi = std::numbers::pi_v<float>;
    std::vector<Vector2> points{{bar.xMin(), bar.yMin()}, {bar.xMax(), bar.yMin()}};
    Arc(points, {bar.xMax() - r, bar.yMax() - r}, r, 0, pi / 2);
    Arc(points, {bar.xMin() + r, bar.yMax() - r}, r, pi / 2, pi);
    Fan(painter, space, points, color);
}

void Dot(GuiPainter& painter, RectTransform& space, Vector2 centre, float radius, Color color) {
    std::vector<Vector2> points;
    const float pi = std::numbers::pi_v<float>;
    for (int quarter = 0; quarter < 4; ++quarter)
        Arc(points, centre, radius, quarter * pi / 2, (quarter + 1) * pi / 2);
    Fan(painter, space, points, color);
}

void Line(GuiPainter& painter, RectTransform& space, Vector2 from, Vector2 to, float width, Color color) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0) return;
    // The direction turned by a quarter and scaled to half the width: from (0, 0) to (10, 0) at
    // width 4 it is (0, 2). The zero length was ruled out above because of this division.
    const Vector2 side{-dy / length * width / 2, dx / length * width / 2};
    Fan(painter, space,
        {{from.x + side.x, from.y + side.y},
         {to.x + side.x, to.y + side.y},
         {to.x - side.x, to.y - side.y},
         {from.x - side.x, from.y - side.y}},
        color);
}

} // namespace Quillane::ChartShapes
