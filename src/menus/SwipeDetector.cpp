/*
 * Polls the touches each frame and broadcasts a swipe through a static event once the finger is
 * far enough from a stored origin. Began sets that origin, Moved and Ended measure from it, and
 * DetectSwipe moves it forward after each swipe.
 */
#include "menus/SwipeDetector.h"

#include "platform/core/Input.h"

#include <cmath>

namespace Quillane {

void SwipeDetector::Update() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        switch (touch.phase) {
        case TouchPhase::Began:
            _fingerUpPosition = touch.position;
            _fingerDownPosition = touch.position;
            _fingerSeenDown = true;
            break;
        case TouchPhase::Moved:
            // In release-only mode moves are skipped, so the whole drag is measured once, at
            // Ended.
            if (_detectSwipeOnlyAfterRelease || !_fingerSeenDown) break;
            _fingerDownPosition = touch.position;
            DetectSwipe();
            break;
        case TouchPhase::Ended:
            if (!_fingerSeenDown) break;
            _fingerDownPosition = touch.position;
            DetectSwipe();
            _fingerSeenDown = false;
            break;
        default:
            break;
        }
    }
}

void SwipeDetector::DetectSwipe() {
    const float vertical = std::abs(_fingerDownPosition.y - _fingerUpPosition.y);
    const float horizontal = std::abs(_fingerDownPosition.x - _fingerUpPosition.x);
    if (vertical <= _minDistanceForSwipe && horizontal <= _minDistanceForSwipe) return;
    SwipeData data{_fingerDownPosition, _fingerUpPosition, SwipeDirection::Up};
    // The longer axis decides and a tie counts as horizontal: 30 right and 30 up gives Right.
    if (vertical > horizontal)
        data.Direction =
            _fingerDownPosition.y - _fingerUpPosition.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    else
        data.Direction =
            _fingerDownPosition.x - _fingerUpPosition.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    OnSwipe.Invoke(data);
    // Measuring restarts here: at a threshold of 20, a drag seen at 25 and then 50 raises two
    // swipes.
    _fingerUpPosition = _fingerDownPosition;
}

} // namespace Quillane
