#pragma once

#include <memory>
#include <vector>

#include "platform/render/GpuTextureCache.h"
#include "platform/render/IRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Vertex;

namespace Quillane {

// IRenderer over an SDL_Renderer made for a window. The software renderer draws the same bytes on
// the offscreen video driver as in a window, which is what headless screenshots rely on.
class SdlRenderer final : public IRenderer {
public:
    enum class Backend { Software, Accelerated };

    // Throws std::runtime_error when SDL cannot make the renderer.
    SdlRenderer(SDL_Window* window, Backend backend, bool vsync = false);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int outputWidth() const override;
    int outputHeight() const override;
    void BeginFrame() override;
    void EndFrame() override;
    void Clear(const Color& color) override;
    using IRenderer::DrawTexture;
    void DrawTexture(const Texture& texture, const Quad& quad, const Color& tint) override;
    void FillRect(const Rect& rect, const Color& color) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void SetRenderTarget(const Texture& target) override;
    Texture ReadPixels() override;

    SDL_Renderer* sdlRenderer() const { return _renderer.get(); }
    std::size_t uploadedTextureCount() const { return _textures.size(); }
    // Drawing calls given to SDL since BeginFrame (what was clipped or off the output is not drawn).
    int drawCallCount() const { return _drawCalls; }

private:
    void ApplyClip();
    // Whether a shape with these corners lies wholly outside what can be seen.
    bool OutOfSight(std::span<const Vector2> corners) const;
    bool ClippedOut() const { return !_clips.empty() && (_clips.back().w <= 0 || _clips.back().h <= 0); }

    struct Destroy {
        void operator()(SDL_Renderer* renderer) const;
    };
    // Declared before the cache so the uploads are freed while their SDL renderer still exists.
    std::unique_ptr<SDL_Renderer, Destroy> _renderer;
    GpuTextureCache _textures;
    Texture _target;
    struct ClipRect {
        int x, y, w, h;
    };
    std::vector<ClipRect> _clips;
    // What can be seen now: the clip in force, else the whole output.
    ClipRect _visible{0, 0, 0, 0};
    int _drawCalls = 0;
    std::vector<SDL_Vertex> _vertexScratch;
};

} // namespace Quillane
