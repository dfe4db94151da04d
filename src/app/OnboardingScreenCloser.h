#pragma once

#include "platform/core/Component.h"
#include "platform/core/TaskHandle.h"

namespace Quillane {

// Closes the onboarding slideshow: back to the hub when it was opened from there, else to "Home".
class OnboardingScreenCloser : public Component {
public:
    // Set by the overlay menu's help button before it opens "Welcome"; one close consumes it.
    static inline bool HasToGoBackToHub = false;

    float autoSkipDelayOnLastScreen = 15.0f;

    // Closes by itself after autoSkipDelayOnLastScreen seconds (once; asking again restarts the wait).
    void InvokeClose();
    // The close button.
    void CloseClick();
    bool closed() const { return _closed; }

private:
    void Close();

    TaskHandle _autoClose;
    bool _closed = false;
};

} // namespace Quillane
