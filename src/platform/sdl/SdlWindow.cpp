/*
 * Starts SDL video, opens a window with its renderer, and takes them down in reverse. The
 * constructor has a backend chosen and calls Open; under the Auto preference it may then Close and
 * Open again in software, once the live renderer has told which OpenGL it got. Open and Close
 * share _window and _renderer, and Close also copes with a half-finished Open.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Log.h"

namespace Quillane {

std::pair<int, int> SdlWindow::FitSize(int width, int height, int usableWidth, int usableHeight) {
    // Bounds that are empty or negative count as unknown and leave the size alone.
    if (usableWidth <= 0 || usableHeight <= 0 || (width <= usableWidth && height <= usableHeight))
        return {width, height};
    // The tighter side decides: 1280x800 in 1024x768 gives 0.8 and 0.96, so 0.8 is used and the
    // result is 1024x640.
    const double scale =
        std::min(static_cast<double>(usableWidth) / width, static_cast<double>(usableHeight) / height);
    return {std::max(1, static_cast<int>(std::floor(width * scale))),
            std::max(1, static_cast<int>(std::floor(height * scale)))};
}

SdlWindow::SdlWindow(const Options& options) {
    // SDL counts these starts, so each success needs one matching quit, in the catch below or in
    // the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    const RendererChoice::Decision decision =
        RendererChoice::Decide(options.renderer, RendererChoice::Machine::Probe());
    std::string reason = decision.reason;
    try {
        Open(options, decision.backend);
        // A GPU renderer whose OpenGL turns out to run on the CPU: the software renderer instead, on a
        // new window that never had OpenGL.
        if (options.renderer == RendererChoice::Preference::Auto && !_renderer->software()) {
            const std::string gl = _renderer->openGlRenderer();
            if (RendererChoice::IsCpuOpenGl(gl)) {
                Close();
                Open(options, SdlRenderer::Backend::Software);
                reason = "OpenGL is " + gl + ", on the CPU";
            }
        }
    } catch (...) {
        // The destructor does not run when a constructor throws, so the window and the subsystems
        // are given back here.
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
    Log::Info("Renderer: {} ({}), window {}x{}", _renderer->name(), reason, width(), height());
}

void SdlWindow::Open(const Options& options, SdlRenderer::Backend backend) {
    int width = options.width, height = options.height;
    SDL_Rect usable{};
    // Measured on display 0; if SDL cannot tell its bounds, the requested size stands.
    if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        std::tie(width, height) = FitSize(width, height, usable.w, usable.h);
    Uint32 flags = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (_window == nullptr) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // If this throws, _window is already set, and the constructor's catch destroys it through
    // Close.
    _renderer = std::make_unique<SdlRenderer>(_window, backend, options.vsync);
}

void SdlWindow::Close() {
    // The renderer was built on the window, so it goes first.
    _renderer.reset();
    if (_window != nullptr) SDL_DestroyWindow(_window);
    _window = nullptr;
}

SdlWindow::~SdlWindow() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return w;
}

int SdlWindow::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return h;
}

bool SdlWindow::fullscreen() const {
    // The desktop flag includes the plain full screen bit, so a test for non-zero would also
    // accept a mode-changing full screen.
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("Full screen {}: {}", fullscreen ? "refused" : "kept", SDL_GetError());
}

} // namespace Quillane
