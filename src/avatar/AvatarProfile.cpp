/*
 * Reads the account's current profile and sends a profile to the backend with the account's
 * credentials, unless there is no session or a guest is playing.
 */
#include "avatar/AvatarProfile.h"

#include "backend/Account.h"
#include "backend/Profile.h"
#include "backend/WebAPI.h"

namespace Quillane {

Profile* AvatarProfile::Current() {
    return Account::Singleton().CurrentProfile().get();
}

void AvatarProfile::Send(const Profile& profile) {
    const Account& account = Account::Singleton();
    if (!account.HasSession || account.GuestMode) return;
    WebAPI::Instance().UpdateProfile(account.Login, account.Password, Account::ConnectionKey(), profile);
}

} // namespace Quillane
