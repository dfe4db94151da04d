/*
 * Tells taps from swipes by comparing where a drag was pressed with where it was released. The
 * handlers share isDraging: OnBeginDrag sets it and OnEndDrag clears it, so a click arriving in
 * between is not taken for a tap.
 */
#include "avatar/GestureTrigger.h"

#include "platform/gui/PointerEventData.h"

#include <cmath>

namespace Quillane {

ESwipe GestureTrigger::SwipeOf(Vector2 delta) const {
    const float dx = std::abs(delta.x), dy = std::abs(delta.y);
    // The comparisons are strict. With miniDeltaSwipe at 100, (-150, 40) is Left, while (100, 0)
    // and the exact diagonal (200, 200) are both None.
    if (dx > dy && dx > miniDeltaSwipe) return delta.x < 0 ? ESwipe::Left : ESwipe::Right;
    if (dy > dx && dy > miniDeltaSwipe) return delta.y < 0 ? ESwipe::Down : ESwipe::Up;
    return ESwipe::None;
}

void GestureTrigger::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!isDraging) OnTapEvent.Invoke();
}

void GestureTrigger::OnBeginDrag(PointerEventData& eventData) {
    isDraging = true;
    // The press position, so that movement made before the drag was recognised counts towards the
    // swipe.
    beginPorsition = eventData.pressPosition;
}

void GestureTrigger::OnEndDrag(PointerEventData& eventData) {
    isDraging = false;
    endPosition = eventData.position;
    const ESwipe swipe = SwipeOf({endPosition.x - beginPorsition.x, endPosition.y - beginPorsition.y});
    OnSwipeEvent.Invoke(swipe);
    switch (swipe) {
    case ESwipe::Left:
        OnSwipeLeft.Invoke();
        break;
    case ESwipe::Right:
        OnSwipeRight.Invoke();
        break;
    case ESwipe::Up:
        OnSwipeUp.Invoke();
        break;
    case ESwipe::Down:
        OnSwipeDown.Invoke();
        break;
    case ESwipe::None:
        break;
    }
}

} // namespace Quillane
