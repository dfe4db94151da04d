#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Quillane {

class OnboardingScreenCloser;
class OnboardingSkipButton;
class ScreenSequencer;

// The onboarding slideshow of "Welcome": its screens, a skip button, and the closer that takes over
// once the last screen shows.
class OnboardingSlideshow : public Component {
public:
    Ref<ScreenSequencer> screens;
    Ref<OnboardingSkipButton> skipButton;
    Ref<OnboardingScreenCloser> closer;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Subscription _screenChanged = 0;
};

} // namespace Quillane
