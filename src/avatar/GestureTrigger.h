#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/gui/EventHandlers.h"

namespace Quillane {

enum class ESwipe { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// Taps and swipes on its object (a GUI element, or a world collider seen by a PhysicsRaycaster): a
// press released without dragging is a tap; a drag is a swipe in the direction it mostly went, when it
// went farther than miniDeltaSwipe pixels that way, else None. Every drag raises OnSwipeEvent, then
// the event of its direction if it has one.
class GestureTrigger : public Component,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    float miniDeltaSwipe = 100;
    Event<> OnTapEvent;
    Event<ESwipe> OnSwipeEvent;
    Event<> OnSwipeLeft;
    Event<> OnSwipeRight;
    Event<> OnSwipeUp;
    Event<> OnSwipeDown;
    Vector2 beginPorsition;
    Vector2 endPosition;
    bool isDraging = false;

    // The swipe a drag by `delta` pixels makes.
    ESwipe SwipeOf(Vector2 delta) const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& /*eventData*/) override {}
    void OnEndDrag(PointerEventData& eventData) override;
};

} // namespace Quillane
