// The overlay menu: where it shows, opening and closing, the reward presentation locking it, and
// where each of its buttons leads.

#include "MenuFixture.h"

#include "app/Loading.h"
#include "app/OnboardingScreenCloser.h"
#include "rewards/RewardViewManager.h"
#include "screens/ParentalGate.h"

namespace Quillane {
namespace {

class OverlayMenuTest : public MenuFixture {};

TEST_F(OverlayMenuTest, OneOverlayKeptAcrossScenesShownWhereAChildPlays) {
    OverlayMenu& overlay = In(SceneLabel::Skate);
    EXPECT_TRUE(overlay.IsShown());
    EXPECT_TRUE(Shown("OpenMenuButton"));
    const struct {
        std::string_view scene;
        bool shown;
        bool button;
    } scenes[] = {{"Activity", true, true},
                  {SceneLabel::Home, false, false},
                  {SceneLabel::LevelMenu, true, true},
                  {SceneLabel::Terrier, true, false},
                  {SceneLabel::Welcome, false, false},
                  {SceneLabel::Skate, true, true}};
    for (const auto& scene : scenes) {
        // Compares addresses: a second overlay made by a scene would fail here even if it behaved
        // the same.
        EXPECT_EQ(&In(scene.scene), &overlay) << scene.scene;
        EXPECT_EQ(overlay.IsShown(), scene.shown) << scene.scene;
        EXPECT_EQ(Shown("OpenMenuButton"), scene.button) << scene.scene;
    }
    // Seven scene loads, each placing the menu, still leave one overlay.
    EXPECT_EQ(GameObject::FindObjectsOfType<OverlayMenu>(true).size(), 1u);
}

TEST_F(OverlayMenuTest, TheButtonOpensAndClosesTheMenuAndATapBesideItClosesIt) {
    OverlayMenu& overlay = Opened("Activity");
    EXPECT_TRUE(Shown("Panel"));
    EXPECT_EQ(Count("overlayMenu.open.click"), 1);
    Tap("OpenMenuButton");
    // IsOpen turns false with the tap itself; the Menu object is looked for only after 0.4 s,
    // which leaves time for closing.
    EXPECT_FALSE(overlay.IsOpen());
    Run(0.4);
    EXPECT_FALSE(Shown("Menu"));
    EXPECT_EQ(Count("overlayMenu.open.click"), 1); // closing is no open

    Opened("Activity");
    // A bare position, with no object looked up; the Run after it supplies the frames that handle
    // the tap.
    platform->Tap({40, 400}); // on the dimmed scene, beside the panel
    Run(0.4);
    EXPECT_FALSE(overlay.IsOpen());
    EXPECT_FALSE(Shown("Menu"));
}

TEST_F(OverlayMenuTest, WhileTheRewardsChangeStateTheMenuIsClosedAndDoesNotOpen) {
    OverlayMenu& overlay = Opened("Activity");
    // Additive, so that Activity stays loaded and its open menu is there to be closed.
    SceneManager::LoadScene(SceneLabel::LevelEnd, LoadSceneMode::Additive);
    Run(0.1);
    RewardViewManager* rewards = RewardViewManager::Current();
    ASSERT_NE(rewards, nullptr);
    bool completed = false;
    rewards->ChangeState(ERewardDisplayState::FullScreenAvatar, false, [&] { completed = true; });
    EXPECT_FALSE(overlay.IsOpen());
    EXPECT_FALSE(overlay.OpenIsEnabled);
    // Called directly, past the button: the lock has to hold in the method itself. The refused
    // call raises no open event either, so the count stays at 1.
    overlay.ActivateMenu();
    platform->Step();
    EXPECT_FALSE(overlay.IsOpen());
    EXPECT_EQ(Count("overlayMenu.open.click"), 1);
    // Steps until the callback comes. The limit of 600 frames makes a callback that never comes
    // fail at the assertion below and not hang the run.
    for (int frame = 0; frame < 600 && !completed; ++frame)
        platform->Step();
    ASSERT_TRUE(completed);
    EXPECT_TRUE(overlay.OpenIsEnabled);
    overlay.ActivateMenu();
    EXPECT_TRUE(overlay.IsOpen());
}

TEST_F(OverlayMenuTest, HomeGoesToTheHubAndFromTheLevelMenuBackToWhereItWasOpened) {
    Opened("Activity");
    // The label under the picture is the button too.
    auto& label = static_cast<RectTransform&>(*Object("MenuHomeButton").transform().Find("Label"));
    // Taps the label's own middle, not the button's, to show that a tap there reaches the button.
    platform->Tap(label.worldRect().center());
    platform->Step();
    Run(0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::Skate);
    EXPECT_EQ(Count("overlayMenu.home.click"), 1);

    // The level menu opened through the loading screen from the burrow goes back there.
    In(SceneLabel::Terrier);
    // Through Loading, not SceneManager: this is what leaves Terrier recorded as the scene to go
    // back to.
    Loading::LoadScene(SceneLabel::LevelMenu);
    Run(0.5);
    ASSERT_EQ(ActiveScene(), SceneLabel::LevelMenu);
    // Loads the level menu a second time, straight through SceneManager. That leaves the record
    // alone, so home still leads to Terrier.
    Opened(SceneLabel::LevelMenu);
    Tap("MenuHomeButton");
    Run(0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::Terrier);

    // Opened straight from the menu, the scene the loading screen last recorded is no place to go back
    // to (the account pages, or a level whose session is over): the hub.
    for (std::string_view before : {SceneLabel::Home, SceneLabel::Hangman}) {
        In(before);
        // Leaves `before` as the recorded scene. The level menu is then loaded without Loading, so
        // the record is out of date when home is tapped.
        Loading::LoadScene(SceneLabel::Skate);
        Run(0.5);
        Opened(SceneLabel::Skate);
        SceneManager::LoadScene(SceneLabel::LevelMenu);
        Opened(SceneLabel::LevelMenu);
        Tap("MenuHomeButton");
        Run(0.1);
        EXPECT_EQ(ActiveScene(), SceneLabel::Skate) << "recorded before: " << before;
    }
}

TEST_F(OverlayMenuTest, HelpShowsTheSlideshowThatComesBackToTheHub) {
    // Static, so it is cleared first to show that the help button sets it, and cleared again at
    // the end for the tests that follow.
    OnboardingScreenCloser::HasToGoBackToHub = false;
    Opened("Activity");
    Tap("MenuHelpButton");
    Run(0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::Welcome);
    EXPECT_TRUE(OnboardingScreenCloser::HasToGoBackToHub);
    EXPECT_EQ(Count("overlayMenu.help.click"), 1);
    OnboardingScreenCloser::HasToGoBackToHub = false;
}

TEST_F(OverlayMenuTest, AFamilysChildLeavesAtOnceAGuestConfirmsFirst) {
    SignedIn();
    Opened(SceneLabel::Skate);
    EXPECT_TRUE(Shown("SubLayout"));
    EXPECT_FALSE(Shown("FreeLayout"));
    Tap("MenuLogoutButton");
    EXPECT_EQ(Account::Singleton().CurrentProfile(), nullptr);
    EXPECT_EQ(navigator->calls.back(), "home-loading");
    EXPECT_EQ(Count("overlayMenu.logout.click"), 1);

    // Logging out above cleared the profile; the guest's part needs a child to log out.
    Account::Singleton().SetCurrentProfile(child, true);
    Guest();
    OverlayMenu& overlay = Opened(SceneLabel::Skate);
    EXPECT_TRUE(Shown("FreeLayout"));
    EXPECT_TRUE(Shown("SignInButton"));
    EXPECT_FALSE(Shown("SubLayout"));
    Tap("GuestLogoutButton");
    EXPECT_TRUE(Shown("LogoutGuestMode"));
    // The first tap only asks: the child stays until ConfirmLogout.
    EXPECT_EQ(Account::Singleton().CurrentProfile(), child);
    Tap("KeepPlaying");
    EXPECT_FALSE(Shown("LogoutGuestMode"));
    EXPECT_EQ(Account::Singleton().CurrentProfile(), child);
    Tap("GuestLogoutButton");
    Tap("ConfirmLogout");
    EXPECT_EQ(Account::Singleton().CurrentProfile(), nullptr);
    EXPECT_FALSE(Shown("LogoutGuestMode"));
    EXPECT_FALSE(overlay.IsOpen());
    // One from the family's child and two from the guest's part, where the logout button was
    // tapped twice.
    EXPECT_EQ(Count("overlayMenu.logout.click"), 3);
}

TEST_F(OverlayMenuTest, AGuestsWayToSignInAsksHomeForTheSignInPage) {
    Guest();
    Opened(SceneLabel::Skate);
    Tap("SignInButton");
    Run(0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::Home);
    // SetUp cleared the flag, so it was set on the way from the button to Home.
    EXPECT_TRUE(BackendAccountState::BackToLogin);
}

TEST_F(OverlayMenuTest, CreditsTakeThePlaceOfTheMenuAndTheirLinksWaitForAnAdult) {
    const int year = 1980;
    Opened("Activity");
    Tap("CreditsButton");
    OverlayMenu& overlay = *OverlayMenu::Current();
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_TRUE(Shown("Credits"));

    std::vector<std::string> opened;
    // An ASSERT that fails in here returns from the lambda alone; the test goes on after the call.
    const auto passGate = [&](int typed) {
        Tap("Link Andika");
        ParentalGate* gate = ParentalGate::Singleton();
        ASSERT_NE(gate, nullptr);
        ASSERT_TRUE(gate->IsShown());
        // Replaced before a digit is typed, so that the address is recorded and no browser opens.
        gate->openURL = [&](const std::string& url) { opened.push_back(url); };
        // Types the year from its first digit: 2024 / 1000 % 10 is 2, then 0, 2 and 4. The gate
        // closes after the fourth digit, whether or not the year passes.
        for (int divisor = 1000; divisor > 0; divisor /= 10)
            gate->Add(typed / divisor % 10);
        EXPECT_FALSE(gate->IsShown());
    };
    passGate(2024); // a child's year: nothing opens
    EXPECT_TRUE(opened.empty());
    // The gate closed on the first try, so passGate taps the link again to bring it back.
    passGate(year);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://software.sil.org/andika/"}));

    Tap("CloseCredits");
    EXPECT_FALSE(Shown("Credits"));
    EXPECT_TRUE(overlay.IsShown());
    // The menu's button is back, but the panel stays closed and has to be opened again.
    EXPECT_FALSE(overlay.IsOpen());
}

} // namespace
} // namespace Quillane
