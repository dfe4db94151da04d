/*
 * Forwards a tap on its own Button to the current overlay's ActivateMenu, and ignores it while no
 * overlay exists.
 */
#include "menus/OpenMenuButton.h"

#include "menus/OverlayMenu.h"
#include "menus/OverlayMenuButton.h"

namespace Quillane {

void OpenMenuButton::Start() {
    ListenToOwnButton(*this);
}

void OpenMenuButton::OnClick() {
    if (OverlayMenu* overlay = OverlayMenu::Current()) overlay->ActivateMenu();
}

} // namespace Quillane
