#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/core/FramePacer.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/IPlatform.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

union SDL_Event;

namespace Quillane {

// The desktop (and mobile) platform: a window, SDL's event pump feeding the engine's input and
// application notifications, the sound card fed by the shared mixer (opened once the first frame is
// shown), and the real clock stepping the engine.
class SdlPlatform final : public IPlatform {
public:
    struct Options {
        SdlWindow::Options window;
        std::filesystem::path contentDir;
        // Longest frame step, so a stall (a breakpoint, a suspended laptop) is not one huge jump.
        double maxDeltaSeconds = 1.0 / 3;
    };

    SdlPlatform(Engine& engine, Options options);
    ~SdlPlatform() override;

    Engine& engine() override { return _engine; }
    IRenderer& renderer() override { return _window.renderer(); }
    RenderSystem& renderSystem() override { return *_renderSystem; }
    SdlWindow& window() { return _window; }
    int Run() override;
    bool Screenshot(const std::filesystem::path& path) override;

    // One turn of the loop: the pending events, one engine frame with the time elapsed since the last
    // turn, then the frame shown when it changed and can be seen. False once the run has ended (the
    // quit notification is given once).
    bool RunFrame();
    // Whether the last RunFrame showed its frame.
    bool shownLastFrame() const { return _shown; }
    const AudioDevice& audio() const { return _audio; }

private:
    SdlInput::Geometry Geometry() const;
    double ElapsedSeconds();
    bool Handle(const SDL_Event& event);
    void OpenSoundLate();

    Engine& _engine;
    Options _options;
    std::uint64_t _opened; // performance counter when the platform started
    SdlWindow _window;
    std::unique_ptr<RenderSystem> _renderSystem;
    SdlInput _input;
    AudioDevice _audio;
    FramePacer _pacer;
    std::uint64_t _lastCounter = 0;
    bool _shown = false;
    double _showSeconds = 0;
    bool _finished = false;
    bool _pictureShown = false;
    static constexpr int FramesBeforeSound = 60; // at the latest, when no frame was shown
    int _framesWithoutSound = 0;
    bool _soundTried = false;
};

} // namespace Quillane
