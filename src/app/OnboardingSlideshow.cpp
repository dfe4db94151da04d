/*
 * Awake hands the skip button its closer and screens, then watches the sequencer so that reaching
 * the last screen starts the closer's timed close.
 */
#include "app/OnboardingSlideshow.h"

#include "app/Analytics.h"
#include "app/OnboardingScreenCloser.h"
#include "app/OnboardingSkipButton.h"
#include "ui/ScreenSequencer.h"

namespace Quillane {

void OnboardingSlideshow::Awake() {
    Analytics::Instance().TrackEvent("onboarding.start");
    if (skipButton) {
        skipButton->closer = closer;
        skipButton->slideshow = screens;
    }
    if (screens)
        _screenChanged = screens->OnScreenChanged.Subscribe([this](int) {
            // Each further notification on the last screen restarts the wait, because InvokeClose
            // stops the pending one.
            if (screens && closer && screens->IsOnLastScreen()) closer->InvokeClose();
        });
}

void OnboardingSlideshow::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    if (auto* sequencer = screens.get()) sequencer->OnScreenChanged.Unsubscribe(_screenChanged);
}

} // namespace Quillane
