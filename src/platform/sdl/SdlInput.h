#pragma once

#include "platform/core/InputState.h"

union SDL_Event;

namespace Quillane {

class Engine;

// Turns SDL's events into the engine's input and application notifications. Positions become output
// pixels with the origin bottom-left; touches are pointers too (the mouse buttons SDL makes up from
// touches are ignored so a tap counts once).
class SdlInput {
public:
    struct Geometry {
        int windowWidth, windowHeight; // event coordinates
        int outputWidth, outputHeight; // renderer pixels
    };

    explicit SdlInput(Engine& engine) : _engine(engine) {}

    // Returns false for the events that end the run (window closed, system terminating).
    bool Handle(const SDL_Event& event, const Geometry& geometry);
    // Whether anything drawn can be seen: not minimized, hidden, or an application in the background.
    bool visible() const { return !_minimized && !_hidden && !_background; }

    // Where a window point (SDL's event coordinates, y down) is on the screen: output pixels, origin
    // bottom-left. On a high-density display the output has more pixels than the window has points.
    static Vector2 ToScreen(float x, float y, const Geometry& geometry);
    // F11, or Alt+Enter: the keys that switch full screen on and off (held repeats excluded).
    static bool IsFullscreenToggle(const SDL_Event& event);

    // The engine key for an SDL key event's keycode and scancode (None when the game has no use for it).
    static KeyCode ToKeyCode(int keycode, int scancode);

private:
    void HandleWindow(const SDL_Event& event, const Geometry& geometry);

    Engine& _engine;
    bool _minimized = false;
    bool _hidden = false;
    bool _background = false;
};

} // namespace Quillane
