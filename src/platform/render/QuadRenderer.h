#pragma once

#include "platform/render/Renderer.h"

namespace Quillane {

// A one-unit square centred on its transform (scale it to size) showing a texture repeated
// `textureScale` times across, shifted by `textureOffset` (in repeats): a scrolling background.
// Texture coordinates go up the square, as the texture's rows go down the picture.
class QuadRenderer : public Renderer {
public:
    static constexpr int MaxRepeats = 64;

    const Texture& texture() const { return _texture; }
    void SetTexture(Texture texture) { _texture = std::move(texture); }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Repeats across x and y (at most MaxRepeats each).
    Vector2 textureScale() const { return _scale; }
    void SetTextureScale(Vector2 scale) { _scale = scale; }
    Vector2 textureOffset() const { return _offset; }
    void SetTextureOffset(Vector2 offset) { _offset = offset; }

    void Draw(RenderContext& context, const CameraView& view) override;

private:
    Texture _texture;
    Color _color = Color::White;
    Vector2 _scale{1, 1};
    Vector2 _offset{0, 0};
};

} // namespace Quillane
