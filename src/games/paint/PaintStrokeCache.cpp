/*
 * Draws settled stroke points into an off-screen picture and copies that picture to the output
 * each frame. Keep only records how far a stroke is settled; Draw then prepares the picture, adds
 * the points still pending and copies the area that holds strokes. Each entry's drawn index tells
 * what the picture already contains, so it must be reset whenever the picture is wiped or
 * replaced. If the renderer refuses the picture as a target, the kept points are drawn as lines
 * instead.
 */
#include "games/paint/PaintStrokeCache.h"

#include "platform/render/IRenderer.h"
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

namespace {

// A picture is reusable only if all three match, since each changes where a point lands in pixels.
bool SameView(const CameraView& a, const CameraView& b) {
    return a.center == b.center && a.pixelsPerUnit == b.pixelsPerUnit && a.pixelRect == b.pixelRect;
}

} // namespace

// Successive calls for one stroke share an entry: last 3, then 7, leaves one entry at 7, and a
// smaller value never lowers it. Only the newest entry is compared, which preserves the order of
// drawing.
void PaintStrokeCache::Keep(LineRenderer& stroke, int last) {
    if (_kept.empty() || _kept.back().stroke.get() != &stroke) _kept.push_back({Ref<LineRenderer>(stroke)});
    _kept.back().last = std::max(_kept.back().last, last);
}

void PaintStrokeCache::Clear() {
    _kept.clear();
    // The texture stays allocated; this flag makes the next draw wipe it.
    _cleared = false;
    _bounds = {};
}

bool PaintStrokeCache::Prepare(IRenderer& renderer, const CameraView& view) {
    const int width = renderer.outputWidth(), height = renderer.outputHeight();
    if (!_picture || _picture.width() != width || _picture.height() != height || !SameView(view, _view)) {
        _picture = Texture::CreateRenderTarget(width, height);
        _view = view;
        _cleared = false;
        _bounds = {};
        // A new picture holds nothing, so each stroke must be drawn again from its first point.
        for (Kept& kept : _kept)
            kept.drawn = -1;
    }
    return !_refused;
}

bool PaintStrokeCache::DrawKept(RenderContext& context, const CameraView& view) {
    IRenderer& renderer = context.renderer;
    // An uncleared picture counts as pending even without strokes, so that old content is wiped.
    const bool pending = !_cleared || std::any_of(_kept.begin(), _kept.end(),
                                                  [](const Kept& k) { return k.stroke && k.last > k.drawn; });
    if (!pending) return true;
    const Texture output = renderer.renderTarget();
    renderer.SetRenderTarget(_picture);
    // Reading the target back reveals a refusal, which is remembered so that later frames go
    // straight to lines.
    if (!(renderer.renderTarget() == _picture)) {
        _refused = true;
        return false;
    }
    if (!_cleared) renderer.Clear(Color::Clear);
    _cleared = true;
    for (Kept& kept : _kept) {
        if (!kept.stroke || kept.last <= kept.drawn) continue;
        // From the last point drawn, so that the segment leaving it joins the part already there.
        const int first = std::max(0, kept.drawn);
        // With drawn at 5 and last at 8, this draws points 5 to 8; a fresh entry, at -1, starts
        // from 0.
        kept.stroke->DrawPoints(context, view, first, kept.last);
        AddToBounds(*kept.stroke, view, first, kept.last);
        kept.drawn = kept.last;
    }
    renderer.SetRenderTarget(output);
    // Changing the target dropped the camera's clip to its viewport: put it back for what follows.
    if (!(view.pixelRect == Rect{0, 0, static_cast<float>(renderer.outputWidth()),
                                 static_cast<float>(renderer.outputHeight())}))
        renderer.PushClip(view.pixelRect);
    return true;
}

void PaintStrokeCache::AddToBounds(const LineRenderer& stroke, const CameraView& view, int first, int last) {
    const auto& points = stroke.positions();
    last = std::min(last, static_cast<int>(points.size()) - 1);
    for (int i = first; i <= last; ++i) {
        const Vector2 p = view.ToPixels(points[static_cast<std::size_t>(i)]);
        // Half the line's width in pixels plus a margin of 2: a width of 0.2 at 100 pixels per
        // unit gives 12.
        const float r = stroke.WidthAt(i) * view.pixelsPerUnit / 2 + 2;
        const Rect around{p.x - r, p.y - r, 2 * r, 2 * r};
        if (_bounds.width <= 0) {
            _bounds = around;
            continue;
        }
        const float x0 = std::min(_bounds.xMin(), around.xMin()),
                    y0 = std::min(_bounds.yMin(), around.yMin());
        const float x1 = std::max(_bounds.xMax(), around.xMax()),
                    y1 = std::max(_bounds.yMax(), around.yMax());
        _bounds = {x0, y0, x1 - x0, y1 - y0};
    }
}

void PaintStrokeCache::Draw(RenderContext& context, const CameraView& view) {
    if (Prepare(context.renderer, view) && DrawKept(context, view)) {
        CopyPicture(context.renderer);
        return;
    }
    for (const Kept& kept : _kept)
        if (kept.stroke) kept.stroke->DrawPoints(context, view, 0, kept.last);
}

void PaintStrokeCache::CopyPicture(IRenderer& renderer) const {
    if (_bounds.width <= 0) return;
    // Only the part that holds strokes, on whole pixels: a copy of the picture's own pixels.
    const float w = static_cast<float>(_picture.width()), h = static_cast<float>(_picture.height());
    const float x0 = std::clamp(std::floor(_bounds.xMin()), 0.0f, w);
    const float y0 = std::clamp(std::floor(_bounds.yMin()), 0.0f, h);
    const float x1 = std::clamp(std::ceil(_bounds.xMax()), 0.0f, w);
    const float y1 = std::clamp(std::ceil(_bounds.yMax()), 0.0f, h);
    if (x1 <= x0 || y1 <= y0) return;
    Quad quad = Quad::FromRect({x0, y0, x1 - x0, y1 - y0});
    // The same rectangle as fractions of the picture: from 250 to 750 in a width of 1000 gives a
    // start of 0.25 and a width of 0.5.
    quad.uv = {x0 / w, y0 / h, (x1 - x0) / w, (y1 - y0) / h};
    renderer.DrawTexture(_picture, quad, Color::White);
}

} // namespace Quillane
