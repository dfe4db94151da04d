#pragma once

#include "menus/SwipeData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/gui/EventHandlers.h"

namespace Quillane {

// Turns finger drags into swipes (touches only, never the mouse). A long drag raises one swipe each
// time the finger has gone more than _minDistanceForSwipe from where the last one was raised. It also
// takes the GUI's drags over its object, so a swipe across a card of it does not tap the card.
class SwipeDetector : public Component, public IDragHandler {
public:
    static inline Event<const SwipeData&> OnSwipe;

    float _minDistanceForSwipe = 20;
    bool _detectSwipeOnlyAfterRelease = false;

    void OnDrag(PointerEventData&) override {}

protected:
    void Update() override;

private:
    void DetectSwipe();

    Vector2 _fingerDownPosition;
    Vector2 _fingerUpPosition;
    // A finger that went down before the detector was awake (the tap that opened its menu) has no
    // start to measure from: it raises nothing.
    bool _fingerSeenDown = false;
};

} // namespace Quillane
