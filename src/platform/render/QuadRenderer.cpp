#include "platform/render/QuadRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/WorldQuad.h"

namespace Quillane {

namespace {

// A span of texture coordinates cut at whole repeats: for each piece, where it lies in 0..1 of the
// square and which part of one repeat it shows.
struct Piece {
    float from, to;      // along the square, 0..1
    float start, length; // within one repeat, 0..1
};

std::vector<Piece> Cut(float offset, float repeats) {
    std::vector<Piece> pieces;
    repeats = std::min(std::fabs(repeats), static_cast<float>(QuadRenderer::MaxRepeats));
    if (repeats <= 0) return pieces;
    const float first = offset, last = offset + repeats;
    for (float k = std::floor(first); k < last; ++k) {
        const float a = std::max(first, k), b = std::min(last, k + 1);
        if (b - a <= 1e-6f) continue;
        pieces.push_back({(a - first) / repeats, (b - first) / repeats, a - k, b - a});
    }
    return pieces;
}

} // namespace

void QuadRenderer::Draw(RenderContext& context, const CameraView& view) {
    if (!_texture || _color.a <= 0) return;
    const WorldQuad plane(transform(), view);
    const std::vector<Piece> columns = Cut(_offset.x, _scale.x), rows = Cut(_offset.y, _scale.y);
    for (const Piece& column : columns) {
        for (const Piece& row : rows) {
            // Rows of the texture go down while v goes up.
            const Rect uv{column.start, 1 - row.start - row.length, column.length, row.length};
            context.renderer.DrawTexture(
                _texture,
                plane.Make(column.from - 0.5f, row.from - 0.5f, column.to - 0.5f, row.to - 0.5f, uv), _color);
        }
    }
}

} // namespace Quillane
