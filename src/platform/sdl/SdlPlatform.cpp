#include "platform/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Capture.h"

namespace Quillane {

SdlPlatform::SdlPlatform(Engine& engine, Options options)
    : _engine(engine), _options(std::move(options)), _window(_options.window),
      _renderSystem(std::make_unique<RenderSystem>(engine, _window.renderer(), _options.contentDir)),
      _input(engine) {
    _engine.SetScreenSize(_window.renderer().outputWidth(), _window.renderer().outputHeight());
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.window()), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0)
        _engine.SetScreenDpi(dpi);
    // Typed text with a keyboard; where the keyboard is on screen (phones, tablets), starting text
    // input would show it over the game, so it is left to the field that takes focus.
    if (!SDL_HasScreenKeyboardSupport()) SDL_StartTextInput();
    // Without a sound card the game still runs, silent (the failure is logged).
    _audio.Open();
}

SdlPlatform::~SdlPlatform() {
    SDL_StopTextInput();
    _renderSystem.reset();
}

SdlInput::Geometry SdlPlatform::Geometry() const {
    return {_window.width(), _window.height(), _window.renderer().outputWidth(),
            _window.renderer().outputHeight()};
}

double SdlPlatform::ElapsedSeconds() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double elapsed = _lastCounter == 0
                               ? 1.0 / 60
                               : static_cast<double>(now - _lastCounter) / SDL_GetPerformanceFrequency();
    _lastCounter = now;
    return std::clamp(elapsed, 0.0, _options.maxDeltaSeconds);
}

bool SdlPlatform::RunFrame() {
    if (_finished) return false;
    bool running = true;
    SDL_Event event;
    // A minimized window draws nothing worth seeing: wait for events instead of spinning.
    if (_input.minimized() && SDL_WaitEventTimeout(&event, 100) == 1)
        running = _input.Handle(event, Geometry());
    while (running && SDL_PollEvent(&event) == 1)
        running = _input.Handle(event, Geometry());
    if (running) {
        _engine.Step(ElapsedSeconds());
        _window.renderer().EndFrame();
        running = !_engine.quitRequested();
    }
    if (!running) {
        _finished = true;
        _engine.NotifyQuit();
    }
    return running;
}

int SdlPlatform::Run() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    while (true) {
        const Uint64 start = SDL_GetPerformanceCounter();
        if (!RunFrame()) break;
        // Without vsync, keep to about 60 frames a second rather than spinning a core.
        if (!_options.window.vsync) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
            if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
        }
    }
    return 0;
}

bool SdlPlatform::Screenshot(const std::filesystem::path& path) {
    return Capture::ToPng(_window.renderer(), path);
}

} // namespace Quillane
