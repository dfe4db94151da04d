#pragma once

#include "platform/core/Math.h"
#include "platform/render/IRenderer.h"

#include <span>

namespace Quillane {

class RectTransform;

// Draws for the GUI: takes shapes in a RectTransform's local units and hands them to the renderer
// in its screen pixels (y down). Carries the opacity of the canvas groups being drawn.
class GuiPainter {
public:
    GuiPainter(IRenderer& renderer, float screenHeight) : _renderer(renderer), _screenHeight(screenHeight) {}

    IRenderer& renderer() { return _renderer; }
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    Vector2 ToScreen(Vector2 world) const { return {world.x, _screenHeight - world.y}; }
    Rect ToScreen(const Rect& world) const {
        return {world.x, _screenHeight - world.y - world.height, world.width, world.height};
    }

    // A rectangle of local units showing the uv part of the texture (0..1, y down), or plain colour.
    void DrawRect(RectTransform& space, const Rect& local, const Texture* texture, const Rect& uv,
                  Color color);
    // Triangles of local points with their texture coordinates.
    void DrawTriangles(RectTransform& space, std::span<const Vector2> local, std::span<const Vector2> uv,
                       std::span<const int> indices, const Texture* texture, Color color);

    // Clips what follows to a RectTransform's screen bounds, until the matching PopClip.
    void PushClip(RectTransform& area);
    void PopClip() { _renderer.PopClip(); }

private:
    IRenderer& _renderer;
    float _screenHeight;
    float _alpha = 1;
};

} // namespace Quillane
