/*
 * Turns a sprite into textured quads in the plane of its transform. LocalEdges supplies the one
 * rectangle, already flipped, that both bounds and Draw start from, so the box and the picture
 * agree. Draw then sends either a single quad or, for a sliced sprite with borders, nine that
 * share their edges.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/WorldQuad.h"

namespace Quillane {

Vector2 SpriteRenderer::size() const {
    return _drawMode == SpriteDrawMode::Simple ? _sprite.size() : _size;
}

std::array<float, 4> SpriteRenderer::LocalEdges() const {
    const Vector2 s = size();
    // The pivot is a fraction of the size: pivot.x 0.25 with a width of 4 gives left -1 and right
    // 3. Flipped, they become 1 and -3, so left may exceed right.
    float left = -_sprite.pivot.x * s.x, right = left + s.x;
    float bottom = -_sprite.pivot.y * s.y, top = bottom + s.y;
    // Flipping mirrors the picture about the pivot.
    if (_flipX) left = -left, right = -right;
    if (_flipY) bottom = -bottom, top = -top;
    return {left, bottom, right, top};
}

Rect SpriteRenderer::bounds() const {
    const auto [left, bottom, right, top] = LocalEdges();
    // All four corners are needed because a rotated transform can put any of them at an extreme.
    float xMin = INFINITY, yMin = INFINITY, xMax = -INFINITY, yMax = -INFINITY;
    for (auto [x, y] : {std::pair{left, bottom}, {right, bottom}, {right, top}, {left, top}}) {
        const Vector3 p = transform().LocalToWorld(Vector3{x, y, 0});
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    }
    return Rect{xMin, yMin, xMax - xMin, yMax - yMin};
}

void SpriteRenderer::Draw(RenderContext& context, const CameraView& view) {
    if (!_sprite || _color.a <= 0) return;
    const auto [left, bottom, right, top] = LocalEdges();
    const WorldQuad plane(transform(), view);
    // An SVG sprite is drawn from a raster of about the size it covers.
    const Texture texture = _sprite.TextureFor(std::fabs(right - left) * plane.pixelsPerUnitX());
    if (_drawMode == SpriteDrawMode::Simple || _sprite.border.empty()) {
        context.renderer.DrawTexture(texture, plane.Make(left, bottom, right, top, _sprite.uv()), _color);
        return;
    }

    // Nine slices: the borders keep their size (shrunk only when the whole is smaller than them).
    const SpriteBorder& b = _sprite.border;
    const float ppu = _sprite.pixelsPerUnit;
    // Borders of 10 + 10 pixels at 100 pixels per unit on a width of 0.1 give 0.1 * 100 / 20 =
    // 0.5, so each is halved and the two meet in the middle.
    const float fitX =
        b.left + b.right > 0 ? std::min(1.0f, std::fabs(right - left) * ppu / (b.left + b.right)) : 1;
    const float fitY =
        b.bottom + b.top > 0 ? std::min(1.0f, std::fabs(top - bottom) * ppu / (b.bottom + b.top)) : 1;
    // Flipped edges run backwards, so the borders must step inwards with the opposite sign.
    const float dirX = right >= left ? 1.0f : -1.0f, dirY = top >= bottom ? 1.0f : -1.0f;
    const float xs[4] = {left, left + dirX * b.left * fitX / ppu, right - dirX * b.right * fitX / ppu, right};
    const float ys[4] = {bottom, bottom + dirY * b.bottom * fitY / ppu, top - dirY * b.top * fitY / ppu, top};
    const Rect& r = _sprite.rect;
    // Rect and borders are in pixels of _sprite.texture, so its size divides them; the resulting
    // fractions hold for a raster of another size too.
    const float w = static_cast<float>(_sprite.texture.width()),
                h = static_cast<float>(_sprite.texture.height());
    const float us[4] = {r.x / w, (r.x + b.left) / w, (r.xMax() - b.right) / w, r.xMax() / w};
    // Texture rows go down while local y goes up.
    const float vs[4] = {r.yMax() / h, (r.yMax() - b.bottom) / h, (r.y + b.top) / h, r.y / h};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const Rect uv{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            context.renderer.DrawTexture(
                texture, plane.Make(xs[column], ys[row], xs[column + 1], ys[row + 1], uv), _color);
        }
    }
}

} // namespace Quillane
