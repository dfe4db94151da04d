#include "platform/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Capture.h"

namespace Quillane {

SdlPlatform::SdlPlatform(Engine& engine, Options options)
    : _engine(engine), _options(std::move(options)), _opened(SDL_GetPerformanceCounter()),
      _window(_options.window),
      _renderSystem(std::make_unique<RenderSystem>(engine, _window.renderer(), _options.contentDir)),
      _input(engine) {
    _engine.SetScreenSize(_window.renderer().outputWidth(), _window.renderer().outputHeight());
    // Pictures come up when rasterized rather than hold up a frame.
    _window.renderer().SetWaitForPictures(false);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.window()), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0)
        _engine.SetScreenDpi(dpi);
    // Typed text with a keyboard; where the keyboard is on screen (phones, tablets), starting text
    // input would show it over the game, so it is left to the field that takes focus.
    if (!SDL_HasScreenKeyboardSupport()) SDL_StartTextInput();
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

bool SdlPlatform::Handle(const SDL_Event& event) {
    // Whatever happened to the window (uncovered, resized, shown again), what it showed may be gone.
    if (event.type == SDL_WINDOWEVENT) _window.renderer().Invalidate();
    // The window's own keys: the game never sees them (Alt+Enter would also submit a form).
    if (SdlInput::IsFullscreenToggle(event)) {
        _window.SetFullscreen(!_window.fullscreen());
        return true;
    }
    const bool running = _input.Handle(event, Geometry());
    _renderSystem->SetDrawing(_input.visible());
    return running;
}

namespace {

double Seconds(std::uint64_t counter) {
    return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

void SdlPlatform::OpenSoundLate() {
    // The sound card opens once the first frame is on screen (the splash needs none): opening it takes
    // from nothing to a tenth of a second, depending on the sound server. Without one the game still
    // runs, silent (the failure is logged).
    if (_soundTried || (!_shown && ++_framesWithoutSound < FramesBeforeSound)) return;
    _soundTried = true;
    _audio.Open();
}

bool SdlPlatform::RunFrame() {
    if (_finished) return false;
    bool running = true;
    SDL_Event event;
    // A window that cannot be seen draws nothing: wait for events instead of spinning.
    if (!_input.visible() && SDL_WaitEventTimeout(&event, 100) == 1) running = Handle(event);
    while (running && SDL_PollEvent(&event) == 1)
        running = Handle(event);
    _shown = false;
    if (running) {
        _engine.Step(ElapsedSeconds());
        if (_renderSystem->drawing()) {
            const std::uint64_t start = SDL_GetPerformanceCounter();
            _shown = _window.renderer().EndFrame();
            _showSeconds = Seconds(SDL_GetPerformanceCounter() - start);
            if (_shown && !_pictureShown && _window.renderer().drawCallCount() > 0) {
                _pictureShown = true;
                Log::Info("First picture shown, {:.0f} ms after the platform started",
                          Seconds(SDL_GetPerformanceCounter() - _opened) * 1000);
            }
            OpenSoundLate();
        }
        running = !_engine.quitRequested();
    }
    if (!running) {
        _finished = true;
        _engine.NotifyQuit();
    }
    return running;
}

int SdlPlatform::Run() {
    while (RunFrame()) {
        if (!_input.visible()) continue; // paced by the wait for events
        const double wait = _pacer.WaitAfter(Seconds(SDL_GetPerformanceCounter()), _shown, _showSeconds);
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    return 0;
}

bool SdlPlatform::Screenshot(const std::filesystem::path& path) {
    return Capture::ToPng(_window.renderer(), path);
}

} // namespace Quillane
