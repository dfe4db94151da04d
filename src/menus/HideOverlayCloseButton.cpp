/*
 * Looks for the overlay once; one that appears later keeps its button.
 */
#include "menus/HideOverlayCloseButton.h"

#include "menus/OverlayMenu.h"

namespace Quillane {

void HideOverlayCloseButton::Start() {
    if (OverlayMenu* overlay = OverlayMenu::Current()) overlay->HideCloseButton();
}

} // namespace Quillane
