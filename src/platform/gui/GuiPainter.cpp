#include "platform/gui/GuiPainter.h"

#include "platform/gui/RectTransform.h"

#include <vector>

namespace Quillane {

void GuiPainter::DrawRect(RectTransform& space, const Rect& local, const Texture* texture, const Rect& uv,
                          Color color) {
    const Vector2 corners[4] = {{local.xMin(), local.yMax()},
                                {local.xMax(), local.yMax()},
                                {local.xMax(), local.yMin()},
                                {local.xMin(), local.yMin()}};
    const Vector2 uvs[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(space, corners, uvs, indices, texture, color);
}

void GuiPainter::DrawTriangles(RectTransform& space, std::span<const Vector2> local,
                               std::span<const Vector2> uv, std::span<const int> indices,
                               const Texture* texture, Color color) {
    color.a *= _alpha;
    if (color.a <= 0 || indices.empty()) return;
    std::vector<Vertex> vertices;
    vertices.reserve(local.size());
    for (size_t i = 0; i < local.size(); ++i)
        vertices.push_back(
            {ToScreen(space.LocalToWorld(local[i])), color, i < uv.size() ? uv[i] : Vector2{}});
    _renderer.DrawGeometry(texture && *texture ? texture : nullptr, vertices, indices);
}

void GuiPainter::PushClip(RectTransform& area) {
    _renderer.PushClip(ToScreen(area.worldRect()));
}

} // namespace Quillane
