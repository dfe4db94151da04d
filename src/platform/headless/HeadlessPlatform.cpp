/*
 * Runs the engine against a hidden, software-rendered window and feeds it scripted input. Press,
 * MoveTo, Release and the key calls only change the engine's input state; Step then plays one
 * frame that sees it. Tap, Drag and PressKey combine the two, so each input change gets a frame of
 * its own.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <SDL2/SDL.h>

#include "platform/core/Engine.h"
#include "platform/render/Capture.h"

namespace Quillane {

namespace {

// Runs while _window is being initialized, so the driver hint is set before the window is built.
SdlWindow::Options OffscreenWindow(const HeadlessPlatform::Options& options) {
    // No display is needed or used, whatever the environment says.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SdlWindow::Options window;
    window.width = options.width;
    window.height = options.height;
    window.resizable = false;
    window.hidden = true;
    window.fitToDisplay = false;
    window.renderer = RendererChoice::Preference::Software;
    window.vsync = false;
    return window;
}

} // namespace

// The initializers depend on the members' declaration order: _options is filled first, the window
// is made from it, and the render system then takes the window's renderer.
HeadlessPlatform::HeadlessPlatform(Engine& engine, Options options)
    : _engine(engine), _options(std::move(options)), _window(OffscreenWindow(_options)),
      _renderSystem(std::make_unique<RenderSystem>(engine, _window.renderer(), _options.contentDir)) {
    // The size comes from the renderer's output rather than from the options, so the engine lays
    // out for the pixels that are really drawn.
    _engine.SetScreenSize(_window.renderer().outputWidth(), _window.renderer().outputHeight());
}

HeadlessPlatform::~HeadlessPlatform() {
    // The render system was given the window's renderer, so it goes while the window still exists.
    _renderSystem.reset();
}

void HeadlessPlatform::Resize(int width, int height) {
    SDL_SetWindowSize(_window.window(), width, height);
    // Nothing reads the offscreen window's events: the size change is taken here instead.
    SDL_FlushEvent(SDL_WINDOWEVENT);
    _engine.SetScreenSize(_window.renderer().outputWidth(), _window.renderer().outputHeight());
    _window.renderer().Invalidate();
}

// beforeFrame comes first so that whatever it changes is seen by this same frame; EndFrame closes
// the frame after the engine has stepped.
void HeadlessPlatform::Step(double dt) {
    if (beforeFrame) beforeFrame();
    _engine.Step(dt);
    _window.renderer().EndFrame();
}

void HeadlessPlatform::RunFrames(int frames, double dt) {
    // The quit flag is checked before each frame, so the frame in which the game quits is still
    // completed and no further one starts.
    for (int i = 0; i < frames && !_engine.quitRequested(); ++i)
        Step(dt);
}

int HeadlessPlatform::Run() {
    RunFrames(_options.frames);
    _engine.NotifyQuit();
    return 0;
}

bool HeadlessPlatform::Screenshot(const std::filesystem::path& path) {
    return Capture::ToPng(_window.renderer(), path);
}

void HeadlessPlatform::Press(Vector2 position) {
    // A second press without a release first ends the old one at its last position, so downs and
    // ups stay paired.
    if (_pointerDown) Release();
    _pointer = position;
    _pointerDown = true;
    // A finger moves the mouse position too (SDL makes mouse motion from touches), so the pointer
    // stays where the finger left it.
    _engine.input().MouseMove(position);
    if (_options.touch)
        _engine.input().TouchDown(FingerId, position);
    else
        _engine.input().MouseButton(0, true);
}

void HeadlessPlatform::MoveTo(Vector2 position) {
    _pointer = position;
    _engine.input().MouseMove(position);
    if (_options.touch && _pointerDown) _engine.input().TouchMove(FingerId, position);
}

void HeadlessPlatform::Release() {
    if (!_pointerDown) return;
    _pointerDown = false;
    // The finger lifts at the last position given to Press or MoveTo.
    if (_options.touch)
        _engine.input().TouchUp(FingerId, _pointer);
    else
        _engine.input().MouseButton(0, false);
}

void HeadlessPlatform::Tap(Vector2 position) {
    Press(position);
    Step();
    Release();
    Step();
}

void HeadlessPlatform::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // Starts at 1 because Press already covered the start point: with 4 frames the pointer is
        // at 1/4, 2/4, 3/4 and then exactly at the end. With the press and release frames that
        // makes 6 steps.
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / std::max(1, frames)));
        Step();
    }
    Release();
    Step();
}

void HeadlessPlatform::KeyDown(KeyCode key) {
    _engine.input().Key(key, true);
}
void HeadlessPlatform::KeyUp(KeyCode key) {
    _engine.input().Key(key, false);
}

void HeadlessPlatform::PressKey(KeyCode key) {
    KeyDown(key);
    Step();
    KeyUp(key);
    Step();
}

void HeadlessPlatform::TypeText(std::string_view utf8) {
    _engine.input().Text(utf8);
}

} // namespace Quillane
