#pragma once

#include <string>

#include "platform/core/InputState.h"

namespace Quillane {

// The current frame's input of the current Engine.
// Screen positions are in pixels with the origin at the BOTTOM-LEFT corner and y going up (the
// platform layer flips the window's y). The pointer is the first touch when a finger is down,
// else the mouse: GetMouseButton*(0) and mousePosition() follow it.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    static int touchCount();
    static Touch GetTouch(int index); // index outside 0..touchCount()-1: a default Touch

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static const std::string& inputString();
    static bool anyKeyDown();

    static const InputState& state();
};

} // namespace Quillane
