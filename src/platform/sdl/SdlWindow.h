#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/render/SdlRenderer.h"
#include "platform/sdl/RendererChoice.h"

struct SDL_Window;

namespace Quillane {

// The SDL video subsystem, one window and its renderer: the part both platforms share.
class SdlWindow {
public:
    struct Options {
        int width = 1280;
        int height = 800;
        std::string title = "Quillane";
        bool resizable = true;
        bool hidden = false;
        // Open on the whole display at its own resolution (no mode change).
        bool fullscreen = false;
        // Shrink the size, in its proportions, to what the display can show (its usable bounds).
        bool fitToDisplay = true;
        // Draw at the screen's own pixel density (Retina, phones); events are scaled to match.
        bool highDpi = true;
        RendererChoice::Preference renderer = RendererChoice::Preference::Auto;
        bool vsync = true;
    };

    // Throws std::runtime_error when SDL cannot make the window or its renderer.
    explicit SdlWindow(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return _window; }
    SdlRenderer& renderer() const { return *_renderer; }
    // Window size in the coordinates SDL gives events in.
    int width() const;
    int height() const;

    // Desktop full screen (the display's own resolution) or back to the window. A refusal is logged.
    bool fullscreen() const;
    void SetFullscreen(bool fullscreen);

    // width x height shrunk, keeping its proportions, to fit within usable (unchanged if it fits).
    static std::pair<int, int> FitSize(int width, int height, int usableWidth, int usableHeight);

private:
    void Open(const Options& options, SdlRenderer::Backend backend);
    void Close();

    SDL_Window* _window = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
};

} // namespace Quillane
