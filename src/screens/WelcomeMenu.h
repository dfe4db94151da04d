#pragma once

#include "screens/AccountPage.h"

namespace Quillane {

// The first page of a new family: Fenouil greets them; they sign in or start as a guest.
class WelcomeMenu : public AccountPage {
public:
    void GoToSignIn();
    void PlayWithoutAccount();

protected:
    void Start() override;
};

} // namespace Quillane
