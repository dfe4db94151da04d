#pragma once

#include <array>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Quillane {

enum class SpriteDrawMode {
    Simple, // the sprite at its own size (pixels ÷ pixels per unit)
    Sliced  // stretched to size(), the sprite's borders kept unstretched (nine-slice)
};

// Draws a sprite in the world at its transform, tinted by color (alpha is the opacity).
class SpriteRenderer : public Renderer {
public:
    const Sprite& sprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    SpriteDrawMode drawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // World size in local units: the sprite's own size in Simple mode, the set size in Sliced mode.
    Vector2 size() const;
    void SetSize(Vector2 size) { _size = size; }
    // World-space box around what is drawn (axis-aligned).
    Rect bounds() const;

    void Draw(RenderContext& context, const CameraView& view) override;

private:
    // The local rectangle drawn: left, bottom, right, top (mirrored by the flips).
    std::array<float, 4> LocalEdges() const;

    Sprite _sprite;
    Color _color = Color::White;
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{1, 1};
};

} // namespace Quillane
