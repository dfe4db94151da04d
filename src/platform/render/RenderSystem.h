#pragma once

#include <filesystem>

#include "platform/core/Event.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/IRenderer.h"
#include "platform/render/RenderContext.h"
#include "platform/render/TextRenderer.h"

namespace Quillane {

class Camera;
class Engine;

// The render pass of one Engine: at the Render stage of each frame it draws every camera's world
// renderers sorted by (sorting layer, sorting order, farther z first, creation order), sorting groups
// kept together, then the screen layers (user interface) in their sorting order. The platform makes
// it next to the Engine and shows the frame (IRenderer::EndFrame) after Engine::Step.
class RenderSystem {
public:
    // Fonts are looked up in <contentDir>/fonts first.
    RenderSystem(Engine& engine, IRenderer& renderer, const std::filesystem::path& contentDir = {});
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The render system made last that is still alive, or nullptr.
    static RenderSystem* TryCurrent();

    IRenderer& renderer() { return _renderer; }
    TextRenderer& text() { return _text; }
    FontLibrary& fonts() { return _fonts; }

    // Draws the frame now (the Render stage calls it), unless drawing is off.
    void RenderFrame();
    // Draws one camera that has a target texture, and the screen layers that go into it, now rather
    // than at the next frame: a video card drawn on demand (the camera may be disabled, so that frames
    // do not draw it too). False, logged, when the camera has no target.
    bool RenderToTarget(const Camera& camera);
    // Off while nothing drawn could be seen (a minimized or hidden window): frames draw nothing.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    bool drawing() const { return _drawing; }
    // World renderers drawn by the last frame, over all cameras.
    int lastDrawCount() const { return _lastDrawCount; }

private:
    Engine& _engine;
    IRenderer& _renderer;
    FontLibrary _fonts;
    TextRenderer _text;
    Subscription _hook;
    int _lastDrawCount = 0;
    bool _drawing = true;
    RenderSystem* _previous;
};

} // namespace Quillane
