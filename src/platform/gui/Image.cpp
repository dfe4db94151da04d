/*
 * Draws a sprite or plain colour into the rectangle as one quad, a grid of nine, a cut quad or a
 * triangle fan. Draw fits the area with DrawRect, drops empty areas, then picks the path from the
 * type; Sliced without a border or texture falls back to the single quad. Local y grows upwards
 * while texture v grows downwards, so each path flips the vertical direction when pairing the two.
 */
#include "platform/gui/Image.h"

#include "platform/gui/GuiPainter.h"
#include "platform/gui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quillane {

namespace {

// Texture coordinates (y down) of a local point of the area showing the uv part of a texture.
Vector2 UvOf(const Rect& area, const Rect& uv, Vector2 p) {
    // The area's top edge gives uv.y and its bottom edge uv.y + uv.height. The area must not be
    // empty, which Draw has already checked.
    return {uv.x + (p.x - area.x) / area.width * uv.width,
            uv.y + (1 - (p.y - area.y) / area.height) * uv.height};
}

// Where a ray from the centre at that angle (radians, counter-clockwise from +x) leaves the square
// [-1, 1]², taken to the area.
Vector2 OnEdge(const Rect& area, float angle) {
    // Scaling by the larger of the two puts the point on the square's edge: 0 gives the middle of
    // the right side, a quarter of Pi the top right corner. Since the square is stretched
    // afterwards, corners stay at those angles whatever the area's proportions.
    float c = std::cos(angle), s = std::sin(angle);
    float t = 1 / std::max(std::fabs(c), std::fabs(s));
    return {area.x + (1 + c * t) / 2 * area.width, area.y + (1 + s * t) / 2 * area.height};
}

} // namespace

Rect Image::DrawRect() const {
    Rect r = rectTransform().rect();
    if (!_preserveAspect || !_sprite || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = _sprite.rect.width / _sprite.rect.height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rectTransform().pivot();
    // A sprite wider in proportion keeps the full width and loses height: 200 by 100 in a 100 by
    // 100 rectangle becomes 100 by 50, raised by 25 with a pivot of 0.5.
    if (spriteRatio > rectRatio) {
        float height = r.width / spriteRatio;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    auto& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, _sprite.rect.width);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _sprite.rect.height);
}

float Image::preferredSize(int axis) {
    if (!_sprite) return 0;
    return axis == 0 ? _sprite.rect.width : _sprite.rect.height;
}

void Image::Draw(GuiPainter& painter) {
    Rect area = DrawRect();
    if (area.width <= 0 || area.height <= 0) return;
    const Texture* texture = _sprite ? &_sprite.texture : nullptr;
    if (_type == Type::Sliced && texture && !_sprite.border.empty())
        DrawSliced(painter, area);
    else if (_type == Type::Filled)
        DrawFilled(painter, area);
    else
        painter.DrawRect(rectTransform(), area, texture, texture ? _sprite.uv() : Rect{0, 0, 1, 1},
                         drawColor());
}

void Image::DrawSliced(GuiPainter& painter, const Rect& area) {
    Rect uv = _sprite.uv();
    float tw = _sprite.rect.width, th = _sprite.rect.height;
    auto& border = _sprite.border;
    // Borders larger than the area shrink together so the corners still meet.
    float left = border.left, right = border.right, top = border.top, bottom = border.bottom;
    // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each, leaving no middle column.
    float sx = left + right > area.width ? area.width / (left + right) : 1;
    float sy = top + bottom > area.height ? area.height / (top + bottom) : 1;
    // Rows run from the top down so that ys and vs advance together.
    const float xs[4] = {area.xMin(), area.xMin() + left * sx, area.xMax() - right * sx, area.xMax()};
    const float ys[4] = {area.yMax(), area.yMax() - top * sy, area.yMin() + bottom * sy, area.yMin()};
    // Texture cuts use the unscaled borders, so a shrunken corner still shows its whole piece of
    // the sprite.
    const float us[4] = {uv.x, uv.x + uv.width * left / tw, uv.x + uv.width * (1 - right / tw), uv.xMax()};
    const float vs[4] = {uv.y, uv.y + uv.height * top / th, uv.y + uv.height * (1 - bottom / th), uv.yMax()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect local{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
            if (local.width <= 0 || local.height <= 0) continue;
            painter.DrawRect(rectTransform(), local, &_sprite.texture,
                             {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, drawColor());
        }
}

void Image::DrawFilled(GuiPainter& painter, const Rect& area) {
    // Besides drawing nothing, this keeps the sweep below from being zero, as it is used as a
    // divisor.
    if (_fillAmount <= 0) return;
    const Texture* texture = _sprite ? &_sprite.texture : nullptr;
    Rect uv = texture ? _sprite.uv() : Rect{0, 0, 1, 1};
    if (_fillMethod != FillMethod::Radial360) {
        Rect part = area;
        if (_fillMethod == FillMethod::Horizontal) {
            part.width = area.width * _fillAmount;
            // Origin 1 holds the far edge: a quarter of a width of 200 starts 150 in.
            if (_fillOrigin == 1) part.x = area.xMax() - part.width;
        } else {
            part.height = area.height * _fillAmount;
            if (_fillOrigin == 1) part.y = area.yMax() - part.height;
        }
        // Texture coordinates are cut like the rectangle, so the picture is uncovered rather than
        // squeezed.
        Vector2 uv0 = UvOf(area, uv, {part.xMin(), part.yMax()});
        Vector2 uv1 = UvOf(area, uv, {part.xMax(), part.yMin()});
        painter.DrawRect(rectTransform(), part, texture, {uv0.x, uv0.y, uv1.x - uv0.x, uv1.y - uv0.y},
                         drawColor());
        return;
    }
    // A fan from the centre, from the origin's edge around by fillAmount of a turn.
    constexpr float Pi = 3.14159265358979f;
    const float originAngles[4] = {-Pi / 2, 0, Pi / 2, Pi};
    float start = originAngles[std::clamp(_fillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise fill has a negative sweep: a quarter from the
    // top runs from Pi / 2 down to 0.
    float sweep = 2 * Pi * _fillAmount * (_fillClockwise ? -1 : 1);
    std::vector<float> angles{start};
    // The corners crossed on the way keep the fan on the rectangle's edge.
    for (int k = -8; k <= 8; ++k) {
        float corner = Pi / 4 + float(k) * Pi / 2;
        // The fraction of the sweep at which the corner comes; dividing by the signed sweep makes
        // one test serve both directions. A clockwise quarter from the top meets the top right
        // corner at 0.5.
        float along = (corner - start) / sweep;
        if (along > 0 && along < 1) angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    // Corners were collected by rising angle, which is backwards for a clockwise sweep. The start
    // and end angles stay in place.
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    std::vector<Vector2> points{area.center()};
    for (float a : angles)
        points.push_back(OnEdge(area, a));
    std::vector<Vector2> uvs;
    for (auto& p : points)
        uvs.push_back(UvOf(area, uv, p));
    std::vector<int> indices;
    // A quarter fan has centre, start, corner and end, giving triangles 0 1 2 and 0 2 3.
    for (int i = 1; i + 1 < int(points.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    painter.DrawTriangles(rectTransform(), points, uvs, indices, texture, drawColor());
}

} // namespace Quillane
