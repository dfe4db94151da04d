#pragma once

#include <array>
#include <span>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace Quillane {

// One corner of a triangle: screen position, colour (multiplies the texture) and texture coordinate.
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// A textured quadrilateral in screen pixels. Corners go top-left, top-right, bottom-right,
// bottom-left of the image; listing them mirrored flips the image, rotated rotates it.
struct Quad {
    std::array<Vector2, 4> corners;
    // The part of the texture shown, in 0..1 texture coordinates (x right, y down).
    Rect uv{0, 0, 1, 1};

    // Edges along the axes (upright, perhaps mirrored), not collapsed to a line.
    bool AxisAligned() const {
        const auto near = [](float a, float b) { return a - b < 1e-3f && b - a < 1e-3f; };
        const auto& c = corners;
        return near(c[0].y, c[1].y) && near(c[1].x, c[2].x) && near(c[2].y, c[3].y) && near(c[3].x, c[0].x) &&
               !near(c[0].x, c[1].x) && !near(c[0].y, c[3].y);
    }

    static Quad FromRect(const Rect& screen) {
        return Quad{{Vector2{screen.x, screen.y}, Vector2{screen.x + screen.width, screen.y},
                     Vector2{screen.x + screen.width, screen.y + screen.height},
                     Vector2{screen.x, screen.y + screen.height}}};
    }
};

// What every drawing goes through. Screen coordinates are pixels of the current output (the screen
// or a bound render target), origin top-left, y down. Colours are straight alpha; everything is
// alpha-blended over what is already drawn.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    // Pixel size of the current output.
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    // Starts a frame on the screen: no clip, no render target.
    virtual void BeginFrame() = 0;
    // Shows the frame. The platform calls it after the engine's frame, so end-of-frame code can
    // still capture what was drawn. False when the frame drew just what the screen already shows:
    // then nothing was drawn or shown again.
    virtual bool EndFrame() = 0;

    virtual void Clear(const Color& color) = 0;
    // The texture multiplied by tint (its alpha is the opacity).
    virtual void DrawTexture(const Texture& texture, const Quad& quad, const Color& tint) = 0;
    virtual void FillRect(const Rect& rect, const Color& color) = 0;
    // Triangles (three indices each); texture may be null for plain coloured triangles.
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) = 0;

    // Restricts drawing to rect, intersected with the clip already in force; PopClip undoes the last
    // push. The stack starts empty each frame and when the render target changes.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;

    // Draws into target (made with Texture::CreateRenderTarget) until the next call; an empty texture
    // returns to the screen.
    virtual void SetRenderTarget(const Texture& target) = 0;
    // The target drawn into now (empty: the screen).
    virtual const Texture& renderTarget() const = 0;

    // A copy of what the current output holds now.
    virtual Texture ReadPixels() = 0;

    // Conveniences over the primitives above.
    void DrawTexture(const Texture& texture, const Rect& screen, const Color& tint = Color{1, 1, 1, 1}) {
        DrawTexture(texture, Quad::FromRect(screen), tint);
    }
    void FillRoundedRect(const Rect& rect, float radius, const Color& color);
    // A segment of the given width in pixels.
    void DrawLine(Vector2 from, Vector2 to, float width, const Color& color);
};

} // namespace Quillane
