#pragma once

#include "platform/core/InputState.h"
#include "platform/core/Math.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace Quillane {

class Engine;

// What a journey plays on: an engine on a virtual clock whose pointer, keys and text it scripts, and
// the screen it shows. Points are Input's: pixels, origin bottom-left. The calls that take frames
// (a tap: press, frame, release, frame) play them with Step.
class IJourneyDevice {
public:
    virtual ~IJourneyDevice() = default;

    virtual Engine& engine() = 0;
    virtual int width() = 0;
    virtual int height() = 0;
    // Runs before every frame.
    virtual void SetBeforeFrame(std::function<void()> hook) = 0;
    // One frame of 1/60 s, drawn and shown.
    virtual void Step() = 0;
    virtual void Tap(Vector2 at) = 0;
    virtual void Drag(Vector2 from, Vector2 to, int frames) = 0;
    virtual void TypeText(std::string_view utf8) = 0;
    virtual void PressKey(KeyCode key) = 0;
    // The last shown frame as a PNG file; false on failure.
    virtual bool Screenshot(const std::filesystem::path& file) = 0;
};

} // namespace Quillane
