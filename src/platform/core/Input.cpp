/*
 * Answers input queries from the InputState reached through the current Engine, storing nothing of
 * its own, so calls made between two BeginFrame calls agree. For button 0 and the pointer
 * position, the first touch in the list is consulted before the mouse. Buttons and keys out of
 * range read as not pressed.
 */
#include "platform/core/Input.h"

#include "platform/core/Engine.h"

namespace Quillane {

namespace {
const Touch* FirstTouch(const InputState& state) {
    return state.touches.empty() ? nullptr : &state.touches.front();
}
// Canceled counts as an end too, so when ReleaseAll drops the first finger, GetMouseButtonUp(0)
// reports it like a lifted one.
bool Ends(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
bool ValidButton(int button) {
    return button >= 0 && button < InputState::MouseButtons;
}
std::size_t KeyIndex(KeyCode key) {
    return static_cast<std::size_t>(key);
}
// Shuts out None and Count, which keeps the index inside the key bitsets; their operator[] does no
// bounds check.
bool ValidKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}
} // namespace

const InputState& Input::state() {
    return Engine::Current().input().state();
}

bool Input::GetMouseButtonDown(int button) {
    if (!ValidButton(button)) return false;
    const Touch* touch = FirstTouch(state());
    if (button == 0 && touch && touch->phase == TouchPhase::Began) return true;
    return state().mouseDown[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButton(int button) {
    if (!ValidButton(button)) return false;
    const Touch* touch = FirstTouch(state());
    // Began counts as held, so GetMouseButtonDown(0) and GetMouseButton(0) are both true in a
    // touch's first frame. An ending touch falls through to the mouse bit.
    if (button == 0 && touch && !Ends(touch->phase)) return true;
    return state().mouseHeld[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
    if (!ValidButton(button)) return false;
    const Touch* touch = FirstTouch(state());
    if (button == 0 && touch && Ends(touch->phase)) return true;
    return state().mouseUp[static_cast<std::size_t>(button)];
}

Vector2 Input::mousePosition() {
    const Touch* touch = FirstTouch(state());
    return touch ? touch->position : state().mousePosition;
}

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

// Returns a copy, which stays valid after the next BeginFrame clears the list.
Touch Input::GetTouch(int index) {
    const auto& touches = state().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && state().keysDown[KeyIndex(key)];
}
bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && state().keysHeld[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && state().keysUp[KeyIndex(key)];
}
const std::string& Input::inputString() {
    return state().text;
}
bool Input::anyKeyDown() {
    // The last test adds the first touch's Began, which sets no mouse bit; a second finger going
    // down does not count.
    return state().keysDown.any() || state().mouseDown.any() || GetMouseButtonDown(0);
}

} // namespace Quillane
