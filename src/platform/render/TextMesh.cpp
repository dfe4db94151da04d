#include "platform/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/WorldQuad.h"

namespace Quillane {

int TextMesh::RasterSize(float wantedPixels) {
    constexpr float step = 1.1f;
    const float clamped = std::clamp(wantedPixels, 4.0f, 512.0f);
    return static_cast<int>(std::lround(std::pow(step, std::round(std::log(clamped) / std::log(step)))));
}

void TextMesh::Draw(RenderContext& context, const CameraView& view) {
    if (_text.empty() || _color.a <= 0 || _characterSize <= 0) return;
    const float scale = std::fabs(transform().lossyScale().y);
    const float wanted = _characterSize * scale * view.pixelsPerUnit;
    // Still (the size it had the frame before, or a first drawing): rasterized at that size and drawn
    // pixel for pixel; changing size (a scale animation): a stepped size, resized.
    const bool still = _lastWanted < 0 || std::fabs(wanted - _lastWanted) < 0.01f;
    _lastWanted = wanted;
    TextStyle style;
    style.font = _font;
    style.pixelSize = still ? std::clamp(static_cast<int>(std::lround(wanted)), 1, 512) : RasterSize(wanted);
    // The alpha goes into the tint, so fading does not rasterize the text again.
    style.color = Color{_color.r, _color.g, _color.b, 1};
    style.bold = _bold;
    style.align = _alignment;
    const Texture texture = context.text.Render(_text, style);
    if (!texture) return;

    const float unitsPerPixel = _characterSize / (still && wanted > 0 ? wanted : style.pixelSize);
    const float width = texture.width() * unitsPerPixel, height = texture.height() * unitsPerPixel;
    const int column = static_cast<int>(_anchor) % 3, row = static_cast<int>(_anchor) / 3;
    const float left = -width * column / 2, top = height * row / 2;
    const WorldQuad plane(transform(), view);
    context.renderer.DrawTexture(texture, plane.Make(left, top - height, left + width, top, Rect{0, 0, 1, 1}),
                                 Color{1, 1, 1, _color.a});
}

} // namespace Quillane
