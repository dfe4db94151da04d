#pragma once

#include <memory>
#include <string>

#include "platform/render/SdlRenderer.h"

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
        // Draw at the screen's own pixel density (Retina, phones); events are scaled to match.
        bool highDpi = true;
        SdlRenderer::Backend backend = SdlRenderer::Backend::Accelerated;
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

private:
    SDL_Window* _window = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
};

} // namespace Quillane
