#pragma once

#include "app/HomePage.h"

namespace Quillane {

// The first page a new family sees: Fenouil greets them and offers the three ways in.
class WelcomePage : public HomePage {
public:
    void SignInClick();
    void CreateAccountClick();
    void NoSignInClick();

protected:
    void Start() override;
};

} // namespace Quillane
