/*
 * Routes a tap on the log-out button: a guest gets the confirmation panel when the overlay has
 * one, and otherwise the log-out goes through at once.
 */
#include "menus/LogoutButton.h"

#include "app/Analytics.h"
#include "backend/Account.h"
#include "menus/OverlayMenu.h"
#include "menus/OverlayMenuButton.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void LogoutButton::Start() {
    ListenToOwnButton(*this);
}

void LogoutButton::OnClick() {
    Analytics::Instance().TrackEvent("overlayMenu.logout.click");
    OverlayMenu* overlay = OverlayMenu::Current();
    if (!overlay) return;
    if (Account::Singleton().GuestMode && overlay->logoutGuestMode) {
        overlay->logoutGuestMode->SetActive(true);
        return;
    }
    overlay->ConfirmLogout();
}

} // namespace Quillane
