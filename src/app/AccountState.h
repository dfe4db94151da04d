#pragma once

#include "app/HomeFirstPage.h"

#include <memory>
#include <optional>

namespace Quillane {

// What the shell reads from the account ("Home"'s first page, the loading screen's avatar);
// the account implements it once it exists.
class IAccountState {
public:
    virtual ~IAccountState() = default;
    virtual HomeAccountFlags HomeFlags() const = 0;
    // Forget the overlay menu's request to go back to sign-in.
    virtual void ClearSignInRequest() = 0;
    // The avatar skin index of the current profile; nothing when no profile is current.
    virtual std::optional<int> CurrentProfileSkin() const = 0;
};

// The process-wide provider the shell asks. Without an account: no session, nothing finished, no profile.
class AccountState {
public:
    static IAccountState& Get();
    // nullptr restores the default provider.
    static void SetProvider(std::shared_ptr<IAccountState> provider);
};

} // namespace Quillane
