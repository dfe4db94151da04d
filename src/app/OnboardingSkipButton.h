#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class OnboardingScreenCloser;
class ScreenSequencer;

// Jumps the slideshow to its last screen, reporting the screen left; its button calls Skip.
class OnboardingSkipButton : public Component {
public:
    Ref<OnboardingScreenCloser> closer;
    Ref<ScreenSequencer> slideshow;

    void Skip();

protected:
    void Start() override;
};

} // namespace Quillane
