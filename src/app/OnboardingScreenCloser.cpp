#include "app/OnboardingScreenCloser.h"

#include "app/Analytics.h"
#include "app/SceneLabel.h"
#include "platform/core/SceneManager.h"

namespace Quillane {

void OnboardingScreenCloser::InvokeClose() {
    _autoClose.Stop();
    _autoClose = Invoke(autoSkipDelayOnLastScreen, [this] {
        if (_closed) return;
        Analytics::Instance().TrackEvent("onboarding.close.auto");
        Close();
    });
}

void OnboardingScreenCloser::CloseClick() {
    if (_closed) return;
    Analytics::Instance().TrackEvent("onboarding.close.click");
    Close();
}

void OnboardingScreenCloser::Close() {
    // The scene load happens at the end of the frame: a second close in between must not load twice.
    _closed = true;
    _autoClose.Stop();
    if (HasToGoBackToHub) {
        HasToGoBackToHub = false;
        SceneManager::LoadScene(SceneLabel::Skate);
    } else {
        SceneManager::LoadScene(SceneLabel::Home);
    }
}

} // namespace Quillane
