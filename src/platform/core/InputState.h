#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Quillane {

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Return,
    Tab,
    Backspace,
    Escape,
    Space,
    Delete,
    Home,
    End,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;      // screen pixels, see Input.h for the origin
    Vector2 deltaPosition; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// The input of one frame, as Input reads it. InputSystem builds it from the platform's events.
struct InputState {
    static constexpr int MouseButtons = 3; // 0 left, 1 right, 2 middle

    Vector2 mousePosition;
    std::bitset<MouseButtons> mouseHeld;
    std::bitset<MouseButtons> mouseDown; // pressed during this frame
    std::bitset<MouseButtons> mouseUp;   // released during this frame
    std::vector<Touch> touches;          // in the order the fingers went down
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> keysHeld;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> keysDown;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> keysUp;
    std::string text; // typed during this frame, UTF-8
};

} // namespace Quillane
