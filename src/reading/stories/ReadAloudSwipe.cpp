/*
 * Turns a pointer press and release into a page turn on the story manager. The press point is held
 * between frames, and the direction is judged only on release.
 */
#include "reading/stories/ReadAloudSwipe.h"

#include "platform/core/Input.h"
#include "reading/stories/ReadStoryManager.h"

#include <cmath>

namespace Quillane {

// From (500, 300) to (350, 320) the move is (-150, 20), about 151 long: past a minimum of 100 and
// wider than tall, so Next.
ReadAloudSwipe::Direction ReadAloudSwipe::DirectionOf(Vector2 press, Vector2 release) const {
    const Vector2 d = release - press;
    if (std::sqrt(d.x * d.x + d.y * d.y) <= m_swipeMinDistance) return Direction::None;
    if (std::fabs(d.x) <= std::fabs(d.y)) return Direction::None; // vertical, or as tall as wide
    return d.x > 0 ? Direction::Previous : Direction::Next;
}

void ReadAloudSwipe::Update() {
    if (Input::GetMouseButtonDown(0)) {
        _press = Input::mousePosition();
        _pressed = true;
    }
    if (!_pressed || !Input::GetMouseButtonUp(0)) return;
    // Cleared before the manager is tested, so one press yields one turn at most.
    _pressed = false;
    ReadStoryManager* manager = _manager.get();
    if (manager == nullptr) return;
    switch (DirectionOf(_press, Input::mousePosition())) {
    case Direction::Previous:
        manager->PreviousSentence();
        break;
    case Direction::Next:
        manager->NextSentence();
        break;
    case Direction::None:
        break;
    }
}

} // namespace Quillane
