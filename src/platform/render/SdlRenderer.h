#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/GpuTextureCache.h"
#include "platform/render/IRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Quillane {

// IRenderer over an SDL_Renderer made for a window. The software renderer draws the same bytes on
// the offscreen video driver as in a window, which is what headless screenshots rely on.
//
// Drawing is recorded into a DrawList and given to SDL when the frame is shown (or read back): a
// frame recording exactly what the screen shows already is neither drawn nor shown. Upright quads
// whose size is within a pixel of their texture's are placed on whole pixels at the texture's size, so
// SDL copies them rather than resizing them; a picture made from SVG drawn whole at another size is
// drawn from a raster of exactly that size, unless it is changing size from frame to frame.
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
    bool EndFrame() override;
    void Clear(const Color& color) override;
    using IRenderer::DrawTexture;
    void DrawTexture(const Texture& texture, const Quad& quad, const Color& tint) override;
    void FillRect(const Rect& rect, const Color& color) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void SetRenderTarget(const Texture& target) override;
    const Texture& renderTarget() const override { return _target; }
    Texture ReadPixels() override;

    // The next EndFrame shows its frame even when it is the same as the last one (the window was
    // uncovered, resized or shown again, and what it held may be gone).
    void Invalidate() { _invalid = true; }
    // Frees every texture upload, as if none had been made (they are made again when drawn).
    void DropUploads();
    // Whether drawing a pending texture waits for its pixels (the default: every frame is whole, as
    // headless runs and tests want), or leaves it out: a window does not wait, and while a frame
    // lacks pictures it is not shown, for HoldLimit at most, so a scene comes up whole.
    void SetWaitForPictures(bool wait) { _waitForPictures = wait; }
    static constexpr std::chrono::milliseconds HoldLimit{250};

    SDL_Renderer* sdlRenderer() const { return _renderer.get(); }
    // SDL's name for it ("software", "opengl"...).
    std::string name() const;
    // What OpenGL says it draws with (GL_RENDERER: a GPU's name, or "llvmpipe"...), for a renderer
    // over OpenGL; empty for the others.
    std::string openGlRenderer() const;
    bool software() const { return _software; }
    std::size_t uploadedTextureCount() const { return _textures.size(); }
    // Drawing calls recorded since BeginFrame (what was clipped or off the output is left out).
    int drawCallCount() const { return _drawCalls; }
    // Frames EndFrame has shown since the renderer was made.
    long long shownFrameCount() const { return _shownFrames; }

private:
    void QueryScreenSize() const;
    void ApplyClip();
    // Whether a shape with these corners lies wholly outside what can be seen.
    bool OutOfSight(std::span<const Vector2> corners) const;
    bool ClippedOut() const { return !_clips.empty() && (_clips.back().w <= 0 || _clips.back().h <= 0); }
    // Gives SDL the recorded commands it has not had yet.
    void Flush();
    void Run(const DrawList& list, std::size_t from);
    void RunCopy(const DrawList::Command& command, const Texture& texture);
    // Whether what follows the clear at `clear` covers the whole screen with an opaque copy, so the
    // clear would be drawn over at once (a scene's background).
    bool CoveredAfter(const DrawList& list, std::size_t clear);
    // What to draw for texture shown whole at dst: a raster of that size when it comes from SVG.
    Texture AtDrawnSize(const Texture& texture, const Rect& uv, const DrawList::FloatRect& dst);
    // Whether its pixels are there to draw (waiting for them when the renderer waits).
    bool Available(const Texture& texture);

    struct Destroy {
        void operator()(SDL_Renderer* renderer) const;
    };
    // Declared before the cache so the uploads are freed while their SDL renderer still exists.
    std::unique_ptr<SDL_Renderer, Destroy> _renderer;
    bool _software = false;
    GpuTextureCache _textures;
    Texture _target;
    struct ClipRect {
        int x, y, w, h;
    };
    std::vector<ClipRect> _clips;
    // What can be seen now: the clip in force, else the whole output.
    ClipRect _visible{0, 0, 0, 0};
    int _drawCalls = 0;
    // This frame so far, how much of it SDL has had, and the frame on screen.
    DrawList _frame;
    std::size_t _flushed = 0;
    DrawList _shown;
    // The output holds the shown frame (false once a GPU renderer presented: its back buffer is undefined).
    bool _outputHoldsShown = true;
    bool _invalid = true;
    long long _shownFrames = 0;
    bool _waitForPictures = true;
    bool _picturesPending = false; // this frame left out a pending texture
    std::optional<std::chrono::steady_clock::time_point> _holdingSince;
    long long _frameCount = 0;
    // The sizes each SVG document was drawn at this frame and the one before, in drawing order: the
    // n-th drawing of a picture at the n-th size of the frame before holds still.
    static constexpr int MaxRasterSide = 4096;
    struct DrawnSize {
        float w, h;
    };
    std::unordered_map<const SvgDocument*, std::vector<DrawnSize>> _drawnSizes, _drawnSizesBefore;
    mutable int _screenWidth = 0, _screenHeight = 0;
};

} // namespace Quillane
