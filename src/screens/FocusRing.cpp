#include "screens/FocusRing.h"

#include "platform/core/GameObject.h"
#include "platform/gui/EventSystem.h"

namespace Quillane {

void FocusRing::LateUpdate() {
    if (!ring) return;
    const EventSystem* events = EventSystem::current();
    const bool focused = events && events->currentSelectedGameObject() == &gameObject();
    if (ring->activeSelf() != focused) ring->SetActive(focused);
}

void FocusRing::OnDisable() {
    if (ring) ring->SetActive(false);
}

} // namespace Quillane
