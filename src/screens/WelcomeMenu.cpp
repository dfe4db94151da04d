/*
 * Records an analytics event when the page starts and before each choice, then opens the sign-in
 * page or starts guest mode.
 */
#include "screens/WelcomeMenu.h"

#include "app/Analytics.h"
#include "backend/Account.h"

namespace Quillane {

void WelcomeMenu::Start() {
    Analytics::Instance().TrackEvent("preSignIn.start");
}

void WelcomeMenu::GoToSignIn() {
    Analytics::Instance().TrackEvent("signIn.click");
    ShowPage(EHomePage::SignIn);
}

void WelcomeMenu::PlayWithoutAccount() {
    Analytics::Instance().TrackEvent("noSignIn.click");
    Account::Singleton().StartGuestMode();
}

} // namespace Quillane
