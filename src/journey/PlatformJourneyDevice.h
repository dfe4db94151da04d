#pragma once

#include "journey/IJourneyDevice.h"

#include <utility>

namespace Quillane {

// The journey device over a scripted platform (the headless one: Step, Tap, Drag, TypeText,
// PressKey, Screenshot, beforeFrame, a renderer), for whoever may name that platform.
template <typename TPlatform> class PlatformJourneyDevice final : public IJourneyDevice {
public:
    explicit PlatformJourneyDevice(TPlatform& platform) : _platform(platform) {}

    Engine& engine() override { return _platform.engine(); }
    int width() override { return _platform.renderer().outputWidth(); }
    int height() override { return _platform.renderer().outputHeight(); }
    void SetBeforeFrame(std::function<void()> hook) override { _platform.beforeFrame = std::move(hook); }
    void Step() override { _platform.Step(); }
    void Tap(Vector2 at) override { _platform.Tap(at); }
    void Drag(Vector2 from, Vector2 to, int frames) override { _platform.Drag(from, to, frames); }
    void TypeText(std::string_view utf8) override { _platform.TypeText(utf8); }
    void PressKey(KeyCode key) override { _platform.PressKey(key); }
    bool Screenshot(const std::filesystem::path& file) override { return _platform.Screenshot(file); }

private:
    TPlatform& _platform;
};

} // namespace Quillane
