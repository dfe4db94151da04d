/*
 * Gathers events into pending fields, which BeginFrame publishes as the InputState that state()
 * returns; events arriving later wait for the next BeginFrame. Held bits persist between frames,
 * while the pressed and released bits and the text are moved out and start empty again. A finger
 * stays in _fingers until its end has been reported.
 */
#include "platform/core/InputSystem.h"

#include <algorithm>
#include <utility>

namespace Quillane {

namespace {
std::size_t KeyIndex(KeyCode key) {
    return static_cast<std::size_t>(key);
}
bool ValidKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}
} // namespace

void InputSystem::MouseMove(Vector2 position) {
    _mousePosition = position;
}

void InputSystem::MouseButton(int button, bool pressed) {
    if (button < 0 || button >= InputState::MouseButtons) return;
    const auto b = static_cast<std::size_t>(button);
    // An edge is recorded only when the held bit changes, so a repeated press adds none. Press
    // then release between two frames leaves both edges set and held false.
    if (pressed && !_mouseHeld[b]) _mousePressed[b] = true;
    if (!pressed && _mouseHeld[b]) _mouseReleased[b] = true;
    _mouseHeld[b] = pressed;
}

void InputSystem::Key(KeyCode key, bool pressed) {
    if (!ValidKey(key)) return;
    const std::size_t k = KeyIndex(key);
    if (pressed && !_keysHeld[k]) _keysPressed[k] = true;
    if (!pressed && _keysHeld[k]) _keysReleased[k] = true;
    _keysHeld[k] = pressed;
}

InputSystem::Finger* InputSystem::FindFinger(int fingerId) {
    // Ended fingers are passed over, so an id reused before its end was reported gets a new entry;
    // one frame can then hold two touches with that id.
    const auto found = std::find_if(_fingers.begin(), _fingers.end(),
                                    [&](const Finger& f) { return f.id == fingerId && !f.ended; });
    return found == _fingers.end() ? nullptr : &*found;
}

void InputSystem::TouchDown(int fingerId, Vector2 position) {
    // A second down for a finger still on the screen only moves it, with no new Began.
    if (Finger* finger = FindFinger(fingerId)) {
        finger->position = position;
        return;
    }
    _fingers.push_back(Finger{fingerId, position, position});
}

void InputSystem::TouchMove(int fingerId, Vector2 position) {
    if (Finger* finger = FindFinger(fingerId)) finger->position = position;
}

void InputSystem::TouchUp(int fingerId, Vector2 position) {
    if (Finger* finger = FindFinger(fingerId)) {
        finger->position = position;
        finger->ended = true;
    }
}

void InputSystem::TouchCancel(int fingerId) {
    if (Finger* finger = FindFinger(fingerId)) {
        finger->ended = true;
        finger->canceled = true;
    }
}

void InputSystem::Text(std::string_view utf8) {
    _text.append(utf8);
}

// Goes through MouseButton and Key so that whatever was held leaves a release edge for the next
// frame. Fingers end as canceled; pending text is kept.
void InputSystem::ReleaseAll() {
    for (int b = 0; b < InputState::MouseButtons; ++b)
        MouseButton(b, false);
    for (std::size_t k = 1; k < KeyIndex(KeyCode::Count); ++k)
        Key(static_cast<KeyCode>(k), false);
    for (Finger& finger : _fingers) {
        if (!finger.ended) finger.ended = finger.canceled = true;
    }
}

void InputSystem::BeginFrame() {
    _state.mousePosition = _mousePosition;
    _state.mouseHeld = _mouseHeld;
    _state.mouseDown = std::exchange(_mousePressed, {});
    _state.mouseUp = std::exchange(_mouseReleased, {});
    _state.keysHeld = _keysHeld;
    _state.keysDown = std::exchange(_keysPressed, {});
    _state.keysUp = std::exchange(_keysReleased, {});
    _state.text = std::exchange(_text, {});

    _state.touches.clear();
    for (Finger& finger : _fingers) {
        Touch touch{finger.id, finger.position, finger.position - finger.previous, TouchPhase::Stationary};
        if (finger.began) {
            // A finger lifted within the frame it went down still shows Began first, then its end.
            touch.phase = TouchPhase::Began;
            finger.began = false;
        } else if (finger.ended) {
            touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            finger.endReported = true;
        } else if (!(finger.position == finger.previous)) {
            touch.phase = TouchPhase::Moved;
        }
        // Must come after the delta and the Moved test, which both need the last reported
        // position.
        finger.previous = finger.position;
        _state.touches.push_back(touch);
    }
    // Tests endReported, not ended: a finger down and up before frame 1 shows Began in frame 1,
    // Ended in frame 2, and is erased then. Testing ended would lose its end.
    std::erase_if(_fingers, [](const Finger& f) { return f.endReported; });
}

} // namespace Quillane
