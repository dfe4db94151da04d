#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/gui/EventHandlers.h"

namespace Quillane {

class Selectable;

// A GUI button the finger can carry away: a short press that hardly moves is a click (the button goes
// back to its start), anything else a drop where the finger lets go. Distances are in the parent's
// units (the canvas's reference pixels), so the thresholds hold at every screen size.
class DraggableUIButton : public Component, public IPointerDownHandler {
public:
    static constexpr float ClickDuration = 0.25f; // seconds
    static constexpr float ClickDistance = 75;    // parent units

    // The press starts only while it is interactable (or when there is none).
    Ref<Selectable> button;

    Event<> OnStartDrag;
    Event<> OnClick;
    Event<Vector3> OnDrop; // the button's world position when released

    void OnPointerDown(PointerEventData& eventData) override;
    bool dragged() const { return _dragged; }
    // Where the drag started, in the parent's space.
    Vector3 startPosition() const { return _startPosition; }

protected:
    void Update() override;
    virtual void Click();
    virtual void Drop(Vector3 position);

private:
    Vector3 PointerInParent() const;

    bool _pressed = false;
    bool _dragged = false;
    Vector3 _offset;
    Vector3 _startPosition;
    double _startTime = 0;
};

} // namespace Quillane
