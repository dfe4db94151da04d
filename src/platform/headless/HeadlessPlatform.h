#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/InputState.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/IPlatform.h"
#include "platform/sdl/SdlWindow.h"

namespace Quillane {

// The engine without a screen or a real clock, for tests and `quillane --headless`: SDL's software
// renderer on the offscreen video driver (what a window would show, byte for byte), a virtual clock
// the caller steps, and a scripted pointer, keyboard and text.
// Pointer positions are screen pixels with the origin bottom-left, as Input reports them.
class HeadlessPlatform final : public IPlatform {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    struct Options {
        int width = 1280;
        int height = 800;
        std::filesystem::path contentDir;
        // Frames Run() plays before it returns (it returns earlier when the game quits).
        int frames = 1;
        // Whether the scripted pointer is a finger (touches) or the left mouse button.
        bool touch = false;
    };

    HeadlessPlatform(Engine& engine, Options options);
    explicit HeadlessPlatform(Engine& engine) : HeadlessPlatform(engine, Options{}) {}
    ~HeadlessPlatform() override;

    Engine& engine() override { return _engine; }
    IRenderer& renderer() override { return _window.renderer(); }
    RenderSystem& renderSystem() override { return *_renderSystem; }
    int Run() override;
    bool Screenshot(const std::filesystem::path& path) override;

    // Runs before every frame (a journey lets the backend's answers arrive there).
    std::function<void()> beforeFrame;

    // The screen resized as a window's would be: the next frames are laid out and drawn at the new size.
    void Resize(int width, int height);

    // One frame of dt seconds of virtual time, drawn and shown.
    void Step(double dt = FrameSeconds);
    void RunFrames(int frames, double dt = FrameSeconds);

    // The scripted pointer. Each call takes effect at the next frame.
    void Press(Vector2 position);
    void MoveTo(Vector2 position);
    void Release();
    // Press, one frame, release, one frame.
    void Tap(Vector2 position);
    // Press at from, move in straight steps to `to` over `frames` frames, release; one frame each.
    void Drag(Vector2 from, Vector2 to, int frames);
    bool pointerDown() const { return _pointerDown; }

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Key down, one frame, key up, one frame.
    void PressKey(KeyCode key);
    // Text typed, as SDL's text input gives it (UTF-8); read by the next frame.
    void TypeText(std::string_view utf8);

private:
    static constexpr int FingerId = 0;

    Engine& _engine;
    Options _options;
    SdlWindow _window;
    std::unique_ptr<RenderSystem> _renderSystem;
    Vector2 _pointer;
    bool _pointerDown = false;
};

} // namespace Quillane
