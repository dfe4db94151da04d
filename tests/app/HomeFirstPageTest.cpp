/*
 * Checks the choice of the first home page as a plain function of four account flags, with no
 * engine or scene. A table pairs flag combinations with the expected page and whether the sign-in
 * request is to be cleared. One loop runs every row and labels its failures with the flags.
 */
#include "app/HomeFirstPage.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

struct FirstPageCase {
    HomeAccountFlags flags; // guestMode, signInRequested, hasSession, guestPartFinished
    EHomePage page;
    bool clearsRequest;
};

TEST(HomeFirstPage, FollowsTheAccountState) {
    // The rows fix an order of precedence: a guest's sign-in request comes first, even over an
    // open session, then the session, then the finished guest part, and Welcome is left for the
    // rest. The request is cleared just where it decided the page.
    const FirstPageCase cases[] = {
        {{false, false, false, false}, EHomePage::Welcome, false},
        {{true, false, false, false}, EHomePage::Welcome, false},
        // The overlay's request only counts for a guest.
        {{false, true, false, false}, EHomePage::Welcome, false},
        {{true, true, false, false}, EHomePage::SignIn, true},
        {{true, true, true, true}, EHomePage::SignIn, true},
        // An open session wins over a finished guest part.
        {{false, false, true, false}, EHomePage::ProfileSelection, false},
        {{false, false, true, true}, EHomePage::ProfileSelection, false},
        {{false, true, true, false}, EHomePage::ProfileSelection, false},
        {{true, false, true, false}, EHomePage::ProfileSelection, false},
        {{false, false, false, true}, EHomePage::SignIn, false},
        {{true, false, false, true}, EHomePage::SignIn, false},
    };
    for (const auto& c : cases) {
        const auto choice = ChooseHomeFirstPage(c.flags);
        const auto& f = c.flags;
        SCOPED_TRACE(testing::Message()
                     << "guest=" << f.guestMode << " request=" << f.signInRequested
                     << " session=" << f.hasSession << " finished=" << f.guestPartFinished);
        EXPECT_EQ(choice.page, c.page);
        EXPECT_EQ(choice.clearSignInRequest, c.clearsRequest);
    }
}

} // namespace
} // namespace Quillane
