/*
 * Connects the button on the same object to Skip, which reports the current screen and then jumps
 * to the last one.
 */
#include "app/OnboardingSkipButton.h"

#include "app/Analytics.h"
#include "platform/core/Ref.h"
#include "platform/gui/Button.h"
#include "ui/ScreenSequencer.h"

#include <string>

namespace Quillane {

void OnboardingSkipButton::Start() {
    if (auto* button = GetComponent<Button>())
        button->onClick.Subscribe([self = Ref<OnboardingSkipButton>(*this)] {
            // The subscription is not kept for removal, so the handler holds a Ref and ignores a
            // click once the component is gone.
            if (self) self->Skip();
        });
}

void OnboardingSkipButton::Skip() {
    if (!slideshow) return;
    Analytics::Instance().TrackEvent(
        "onboarding.skip.click",
        Analytics::GetEventParameter("skippedScreenId", std::to_string(slideshow->CurrentScreen())));
    // Screens count from zero: with five, the last is 4. The event above must come first, while
    // CurrentScreen still gives the screen being left.
    slideshow->SetCurrentScreen(slideshow->ScreenCount() - 1);
}

} // namespace Quillane
