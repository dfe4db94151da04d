/*
 * Records the click, closes the overlay if there is one, then loads the welcome scene.
 */
#include "menus/HelpButton.h"

#include "app/Analytics.h"
#include "app/OnboardingScreenCloser.h"
#include "app/SceneLabel.h"
#include "menus/OverlayMenu.h"
#include "menus/OverlayMenuButton.h"
#include "platform/core/SceneManager.h"

namespace Quillane {

void HelpButton::Start() {
    ListenToOwnButton(*this);
}

void HelpButton::OnClick() {
    Analytics::Instance().TrackEvent("overlayMenu.help.click");
    if (OverlayMenu* overlay = OverlayMenu::Current()) overlay->Close();
    // Set before the load, so the flag is already up when the onboarding scene starts.
    OnboardingScreenCloser::HasToGoBackToHub = true;
    SceneManager::LoadScene(SceneLabel::Welcome);
}

} // namespace Quillane
