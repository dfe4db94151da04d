#pragma once

#include "app/AccountState.h"

namespace Quillane {

// What the shell reads from the account ("Home"'s first page, the loading screen's avatar).
class BackendAccountState final : public IAccountState {
public:
    HomeAccountFlags HomeFlags() const override;
    void ClearSignInRequest() override { BackToLogin = false; }
    std::optional<int> CurrentProfileSkin() const override;

    // Set by the overlay menu's way back to sign-in (GoToLogin); "Home" consumes it.
    static inline bool BackToLogin = false;
};

} // namespace Quillane
