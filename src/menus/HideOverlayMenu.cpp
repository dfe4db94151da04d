/*
 * Looks for the overlay once, at start, and not again.
 */
#include "menus/HideOverlayMenu.h"

#include "menus/OverlayMenu.h"

namespace Quillane {

void HideOverlayMenu::Start() {
    if (OverlayMenu* overlay = OverlayMenu::Current()) overlay->Hide();
}

} // namespace Quillane
