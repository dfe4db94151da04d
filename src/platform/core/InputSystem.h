#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "platform/core/InputState.h"

namespace Quillane {

// Collects the platform's input events between frames and turns them into one InputState per frame
// (pressed and released edges, touch phases). A press and release within one frame shows both edges.
class InputSystem {
public:
    void MouseMove(Vector2 position);
    void MouseButton(int button, bool pressed);
    void Key(KeyCode key, bool pressed);
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);
    void TouchCancel(int fingerId);
    void Text(std::string_view utf8);
    // Drops everything held (focus lost).
    void ReleaseAll();

    // Called by the engine at the start of a frame.
    void BeginFrame();
    const InputState& state() const { return _state; }

private:
    struct Finger {
        int id;
        Vector2 position;
        Vector2 previous;
        bool began = true;  // not reported yet
        bool ended = false; // lifted, reported once then forgotten
        bool canceled = false;
        bool endReported = false;
    };
    Finger* FindFinger(int fingerId);

    InputState _state;
    Vector2 _mousePosition;
    std::bitset<InputState::MouseButtons> _mouseHeld, _mousePressed, _mouseReleased;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> _keysHeld, _keysPressed, _keysReleased;
    std::vector<Finger> _fingers;
    std::string _text;
};

} // namespace Quillane
