/*
 * Converts shapes from a RectTransform's local units to screen pixels and passes them to the
 * renderer. Each point goes through LocalToWorld and then ToScreen, which flips y. The painter's
 * opacity is multiplied into the colour first, and a shape left with no alpha is skipped.
 */
#include "platform/gui/GuiPainter.h"

#include "platform/gui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Quillane {

void GuiPainter::DrawRect(RectTransform& space, const Rect& local, const Texture* texture, const Rect& uv,
                          Color color) {
    color.a *= _alpha;
    if (color.a <= 0) return;
    // The corners run top left, top right, bottom right, bottom left, with yMax at the top because
    // local y points up. The code below relies on this order.
    Quad quad{{ToScreen(space.LocalToWorld({local.xMin(), local.yMax()})),
               ToScreen(space.LocalToWorld({local.xMax(), local.yMax()})),
               ToScreen(space.LocalToWorld({local.xMax(), local.yMin()})),
               ToScreen(space.LocalToWorld({local.xMin(), local.yMin()}))},
              uv};
    // Upright rectangles are blits and fills (copies when drawn at their pictures' size); turned ones
    // are triangles.
    if (texture != nullptr && *texture) {
        _renderer.DrawTexture(*texture, quad, color);
        return;
    }
    if (quad.AxisAligned()) {
        const auto& c = quad.corners;
        // Mirroring can swap left with right or top with bottom; taking the minimum and maximum
        // keeps the width and height from going negative.
        const float x0 = std::min(c[0].x, c[1].x), y0 = std::min(c[0].y, c[3].y);
        _renderer.FillRect({x0, y0, std::max(c[0].x, c[1].x) - x0, std::max(c[0].y, c[3].y) - y0}, color);
        return;
    }
    const Vertex vertices[4] = {{quad.corners[0], color, {}},
                                {quad.corners[1], color, {}},
                                {quad.corners[2], color, {}},
                                {quad.corners[3], color, {}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    _renderer.DrawGeometry(nullptr, vertices, indices);
}

void GuiPainter::DrawTriangles(RectTransform& space, std::span<const Vector2> local,
                               std::span<const Vector2> uv, std::span<const int> indices,
                               const Texture* texture, Color color) {
    color.a *= _alpha;
    if (color.a <= 0 || indices.empty()) return;
    std::vector<Vertex> vertices;
    vertices.reserve(local.size());
    // Points beyond the end of uv get a zero coordinate, so uv may be shorter than local or empty.
    for (size_t i = 0; i < local.size(); ++i)
        vertices.push_back(
            {ToScreen(space.LocalToWorld(local[i])), color, i < uv.size() ? uv[i] : Vector2{}});
    _renderer.DrawGeometry(texture && *texture ? texture : nullptr, vertices, indices);
}

void GuiPainter::PushClip(RectTransform& area) {
    _renderer.PushClip(ToScreen(area.worldRect()));
}

} // namespace Quillane
