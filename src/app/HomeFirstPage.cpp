/*
 * Tests the account flags in order of priority, so a guest's request to sign in wins over an open
 * session.
 */
#include "app/HomeFirstPage.h"

namespace Quillane {

HomeFirstPageChoice ChooseHomeFirstPage(const HomeAccountFlags& flags) {
    if (flags.guestMode && flags.signInRequested) return {EHomePage::SignIn, true};
    if (flags.hasSession) return {EHomePage::ProfileSelection, false};
    if (flags.guestPartFinished) return {EHomePage::SignIn, false};
    return {EHomePage::Welcome, false};
}

} // namespace Quillane
