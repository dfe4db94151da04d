/*
 * Follows a family from the welcome page either to the sign-in page or into the game as a guest.
 * The tests tap through both ways and check the page, the tracked events, the account and the
 * recorded scene changes. They also cover what the settings keep for the next opening, how the
 * network popup depends on the page, and the same path on a touch screen.
 */
#include "ScreensFixture.h"

namespace Quillane::Testing {
namespace {

using WelcomeMenuTest = ScreensFixture;

TEST_F(WelcomeMenuTest, ANewFamilySignsInOrStartsAsAGuest) {
    OpenHome();
    ASSERT_EQ(page(), EHomePage::Welcome);
    EXPECT_EQ(Count("preSignIn.start"), 1);
    EXPECT_EQ(Object("SignInButton").GetComponentInChildren<Text>()->text(), "J'ai déjà un compte");
    EXPECT_EQ(Object("NoSignInButton").GetComponentInChildren<Text>()->text(), "Je démarre");

    Tap("SignInButton");
    EXPECT_EQ(page(), EHomePage::SignIn);
    EXPECT_EQ(Count("signIn.click"), 1);
    EXPECT_TRUE(backend->calls.empty()) << "nothing to sign in with yet";
    Tap("SignInBack");
    ASSERT_EQ(page(), EHomePage::Welcome);

    Tap("NoSignInButton");
    EXPECT_EQ(Count("noSignIn.click"), 1);
    EXPECT_TRUE(Account::Singleton().GuestMode);
    ASSERT_NE(Account::Singleton().CurrentProfile(), nullptr);
    EXPECT_EQ(Account::Singleton().CurrentProfile()->Name, "Invité");
    EXPECT_EQ(navigator->calls, std::vector<std::string>{"hub"});
}

TEST_F(WelcomeMenuTest, ASignInAttemptMakesHomeOpenOnSignInNextTime) {
    OpenHome();
    Tap("SignInButton");
    Tap("SignInButton"); // now the sign-in page's own button
    ASSERT_EQ(backend->Names(), std::vector<std::string>{"Login"});
    backend->AnswerLast(FakeAnswer::Error("not_found"));
    // The default asked for is 0, so 1 shows that the attempt wrote the setting although it
    // failed.
    EXPECT_EQ(SettingsStore::Main().GetInt(Account::GUEST_MODE_COMPLETED_KEY, 0), 1);
    // Stands for a new start of the game: the account is built again while the settings stay. The
    // navigator has to be attached again before the scene opens.
    Account::Reset();
    Account::Singleton().SetNavigator(navigator);
    OpenHome();
    EXPECT_EQ(page(), EHomePage::SignIn);
}

TEST_F(WelcomeMenuTest, WithoutNetworkTheAccountPagesSaySoButAGuestCanStillPlay) {
    online = false;
    OpenHome();
    ASSERT_EQ(page(), EHomePage::Welcome);
    ASSERT_NE(NotConnectedPopup::Instance(), nullptr) << "Home watches the network";
    EXPECT_FALSE(NotConnectedPopup::Instance()->IsShown()) << "playing without an account needs no network";
    Tap("SignInButton");
    platform.Step();
    EXPECT_TRUE(NotConnectedPopup::Instance()->IsShown());
    online = true;
    platform.Step();
    EXPECT_FALSE(NotConnectedPopup::Instance()->IsShown());

    online = false;
    Tap("SignInBack");
    // 660 frames without network on the welcome page, to show that the popup stays away there and
    // not just on the first frame.
    Wait(11);
    EXPECT_FALSE(NotConnectedPopup::Instance()->IsShown());
    Tap("SignInButton");
    platform.Step();
    ASSERT_TRUE(NotConnectedPopup::Instance()->IsShown());
    EXPECT_EQ(Object("OfflineButton").GetComponentInChildren<Text>()->text(), "Jouer sans compte");
    // Has the same effect as the guest button of the welcome page: same event, guest mode and one
    // move to the hub.
    Tap("OfflineButton");
    EXPECT_EQ(Count("noSignIn.click"), 1);
    EXPECT_TRUE(Account::Singleton().GuestMode);
    EXPECT_EQ(navigator->calls, std::vector<std::string>{"hub"});
}

// The same pages under a finger, as on a tablet.
class TouchScreenTest : public ScreensFixture {
protected:
    // The last argument makes the scripted pointer a finger; the tests below use the same Tap and
    // Type as with the mouse.
    TouchScreenTest() : ScreensFixture(1024, 768, true) {}
};

TEST_F(TouchScreenTest, FingersSignInAndTypeTheYearOnTheGate) {
    OpenHome();
    Tap("SignInButton");
    ASSERT_EQ(page(), EHomePage::SignIn);
    Type("SignInEmail", "papa@example.fr");
    EXPECT_EQ(Field("SignInEmail").text(), "papa@example.fr");
    Tap("SignInButton");
    Tap("SignInButton");
    ASSERT_EQ(backend->Names(), std::vector<std::string>{"Login"});
    backend->loginResult.profiles = {ProfileBody(1, "Zoé")};
    backend->AnswerLast();
    platform.Step();
    ASSERT_EQ(page(), EHomePage::ProfileSelection);
    Tap("NewProfileButton");
    // The keys enter 1979 one digit at a time. The fourth opens the profile page by itself, with
    // no button to confirm.
    for (const char* key : {"Key1", "Key9", "Key7", "Key9"})
        Tap(key);
    EXPECT_EQ(page(), EHomePage::ProfileEdition);
}

} // namespace
} // namespace Quillane::Testing
