/*
 * Answers the shell's questions from the Account singleton at each call and keeps no copy of the
 * account; only the sign-in request is a flag of its own.
 */
#include "backend/BackendAccountState.h"

#include "backend/Account.h"

namespace Quillane {

HomeAccountFlags BackendAccountState::HomeFlags() const {
    const Account& account = Account::Singleton();
    HomeAccountFlags flags;
    flags.guestMode = account.GuestMode;
    flags.signInRequested = BackToLogin;
    flags.hasSession = account.HasSession;
    flags.guestPartFinished = account.GuestModeCompleted();
    return flags;
}

std::optional<int> BackendAccountState::CurrentProfileSkin() const {
    // Without a current profile the answer is nullopt, which is distinct from picture index 0.
    const auto& profile = Account::Singleton().CurrentProfile();
    if (!profile) return std::nullopt;
    return profile->Avatar.Skin;
}

} // namespace Quillane
