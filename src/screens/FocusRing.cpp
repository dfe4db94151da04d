/*
 * Every frame, shows the ring if this control is the event system's selected object and hides it
 * if not, then moves a shown ring to the control's anchored position.
 */
#include "screens/FocusRing.h"

#include "platform/core/GameObject.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

void FocusRing::LateUpdate() {
    if (!ring) return;
    const EventSystem* events = EventSystem::current();
    const bool focused = events && events->currentSelectedGameObject() == &gameObject();
    if (ring->activeSelf() != focused) ring->SetActive(focused);
    // A control that moves takes its ring along.
    auto* control = dynamic_cast<RectTransform*>(&transform());
    auto* around = dynamic_cast<RectTransform*>(&ring->transform());
    if (focused && control && around && around->anchoredPosition() != control->anchoredPosition())
        around->SetAnchoredPosition(control->anchoredPosition());
}

// The ring is a separate object and LateUpdate stops with this component, so without this it would
// stay visible.
void FocusRing::OnDisable() {
    if (ring) ring->SetActive(false);
}

} // namespace Quillane
