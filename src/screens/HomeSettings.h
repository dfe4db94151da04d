#pragma once

#include "platform/core/Math.h"

namespace Quillane {

// The account pages' colours and delays.
struct HomeSettings {
    // A red dark enough to read on white (contrast above 4.5:1).
    Color errorColor{0.70f, 0.15f, 0.12f, 1};
    Color successColor{0, 0.38431373f, 0.09411765f, 1};
    double goBackToCreateAccountDelayAfterLoginError = 6;
    // Seconds the resend-validation page waits on its confirmation before the sign-in page.
    double backToSignInDelay = 6;
    // A field that becomes visible empty takes the keyboard this long after.
    double focusDelay = 0.2;
};

} // namespace Quillane
