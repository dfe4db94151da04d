/*
 * Sends pointer clicks and submits through one shared check before raising the event.
 */
#include "platform/gui/Button.h"

namespace Quillane {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit() {
    Press();
}

} // namespace Quillane
