/*
 * Maps the welcome page's choices to a page change on the home or, without signing in, to loading
 * the Skate scene.
 */
#include "app/WelcomePage.h"

#include "app/Analytics.h"
#include "app/Home.h"
#include "app/Loading.h"
#include "app/SceneLabel.h"

namespace Quillane {

void WelcomePage::Start() {
    Analytics::Instance().TrackEvent("preSignIn.start");
}

void WelcomePage::SignInClick() {
    Analytics::Instance().TrackEvent("signIn.click");
    // Without a home the click is still tracked, but no page opens.
    if (_home) _home->ShowPage(EHomePage::SignIn);
}

void WelcomePage::CreateAccountClick() {
    if (_home) _home->ShowPage(EHomePage::CreateAccount);
}

void WelcomePage::NoSignInClick() {
    Analytics::Instance().TrackEvent("noSignIn.click");
    Loading::LoadScene(SceneLabel::Skate);
}

} // namespace Quillane
