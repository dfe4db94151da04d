/*
 * Opens the home scene with fake account and microphone answers and checks the page shown and the
 * events reported. The fakes are installed before the scene loads, because the scene reads them as
 * it opens. A last test taps the button of a placeholder scene to return home. The shared fixture
 * supplies the engine, the scenes and the recorded events.
 */
#include "AppFixture.h"

#include "app/Home.h"
#include "app/SceneLabel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Installed.h"
#include "platform/gui/RectTransform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/IMicrophonePermission.h"

#include <memory>

namespace Quillane {
namespace {

// The platform's answer to the microphone question, as the test sets it.
class FakeMicrophonePermission final : public IMicrophonePermission {
public:
    explicit FakeMicrophonePermission(bool granted) : _granted(granted) {}
    bool Request() override { return _granted; }

private:
    bool _granted;
};

class HomeTest : public AppFixture {
protected:
    // The permission is installed through a static call and not held by the fixture, so it is
    // taken out here before the base class clears the account provider.
    void TearDown() override {
        Installed<IMicrophonePermission>::Install(nullptr);
        AppFixture::TearDown();
    }
    // Loads the scene and runs one frame before looking up its component. The reference belongs to
    // that load, so take a new one after opening the scene again.
    Home& OpenHome() {
        SceneManager::LoadScene(SceneLabel::Home);
        Step();
        return *GameObject::FindObjectOfType<Home>();
    }
    // Counts each page's own active flag, not whether its parents are active; empty page
    // references count as 0.
    int ActivePages(const Home& home) const {
        int active = 0;
        for (const auto& page : home.pages)
            active += page && page->gameObject().activeSelf() ? 1 : 0;
        return active;
    }
};

TEST_F(HomeTest, OpensOnThePageTheAccountStateChooses) {
    const struct {
        HomeAccountFlags flags;
        EHomePage page;
        // How often the sign-in request must have been cleared.
        int cleared;
    } cases[] = {
        {{}, EHomePage::Welcome, 0},
        {{true, true, false, false}, EHomePage::SignIn, 1},
        {{false, false, true, false}, EHomePage::ProfileSelection, 0},
        {{false, false, false, true}, EHomePage::SignIn, 0},
    };
    for (const auto& c : cases) {
        // A new fake for each case starts its count of cleared requests at 0, so the cases do not
        // add up.
        auto account = std::make_shared<FakeAccountState>();
        account->flags = c.flags;
        AccountState::SetProvider(account);
        Home& home = OpenHome();
        EXPECT_EQ(home.currentPage(), c.page);
        EXPECT_TRUE(home.pages[static_cast<std::size_t>(c.page)]->gameObject().activeSelf());
        // Together with the line above, this proves that the chosen page is the one page left
        // active.
        EXPECT_EQ(ActivePages(home), 1);
        EXPECT_EQ(account->clearedRequests, c.cleared);
    }
}

TEST_F(HomeTest, ReportsTheVisitAndTheMicrophoneAnswer) {
    for (bool granted : {true, false}) {
        // The list grows through the whole test, so without this the second round would count two
        // visits and could find the first round's answer.
        events.clear();
        Installed<IMicrophonePermission>::Install(std::make_shared<FakeMicrophonePermission>(granted));
        OpenHome();
        const auto names = EventNames();
        EXPECT_NE(
            std::find(names.begin(), names.end(),
                      granted ? "microphoneAuthorization.accepted" : "microphoneAuthorization.declined"),
            names.end());
        // Stops the test unless there is exactly one visit, since the iterator found next is
        // dereferenced unchecked.
        ASSERT_EQ(CountEvents("Home"), 1);
        const auto visit =
            std::find_if(events.begin(), events.end(), [](auto& e) { return e.name == "Home"; });
        EXPECT_EQ(visit->kind, "screen");
        EXPECT_TRUE(visit->parameters.empty());
    }
}

TEST_F(HomeTest, ShowPageKeepsExactlyOnePage) {
    Home& home = OpenHome();
    for (EHomePage page : {EHomePage::CreateAccount, EHomePage::ForgotPassword, EHomePage::Welcome}) {
        home.ShowPage(page);
        EXPECT_EQ(ActivePages(home), 1);
        EXPECT_TRUE(home.pages[static_cast<std::size_t>(page)]->gameObject().activeSelf());
    }
}

// A scene still to come offers a way back home, under a finger.
using PlaceholderTest = AppFixture;

TEST_F(PlaceholderTest, TapsBackHome) {
    HeadlessPlatform platform{engine, {1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, true}};
    SceneManager::LoadScene(SceneLabel::Skate);
    platform.RunFrames(2);
    GameObject* button = GameObject::Find("HomeButton");
    ASSERT_NE(button, nullptr);
    // The point comes from the button's own rectangle, so the test does not depend on where the
    // layout places it.
    platform.Tap(static_cast<RectTransform&>(button->transform()).worldRect().center());
    platform.Step();
    EXPECT_EQ(ActiveScene(), SceneLabel::Home);
}

} // namespace
} // namespace Quillane
