/*
 * Drives the welcome scene through its skip and close controls, then reads the active scene and
 * the recorded analytics events. A static flag decides whether closing leads to the hub or home,
 * and closing clears it. Skipping jumps to the last screen, where a timer closes the scene unless
 * another scene is loaded first.
 */
#include "AppFixture.h"

#include "app/OnboardingSkipButton.h"
#include "app/SceneLabel.h"
#include "platform/core/GameObject.h"
#include "ui/ScreenSequencer.h"

namespace Quillane {
namespace {

class OnboardingTest : public AppFixture {
protected:
    void Open() {
        SceneManager::LoadScene(SceneLabel::Welcome);
        Step();
    }
    // The search result is dereferenced unchecked, so call this only while the welcome scene is
    // loaded.
    OnboardingScreenCloser& Closer() const { return *GameObject::FindObjectOfType<OnboardingScreenCloser>(); }
    ScreenSequencer& Screens() const { return *GameObject::FindObjectOfType<ScreenSequencer>(); }
};

TEST_F(OnboardingTest, OpenedFromTheHubReturnsThereOnceThenHome) {
    OnboardingScreenCloser::HasToGoBackToHub = true;
    Open();
    EXPECT_EQ(CountEvents("onboarding.start"), 1);
    Closer().CloseClick(); // outside a frame the scene changes at once
    Step();
    EXPECT_EQ(ActiveScene(), SceneLabel::Skate);
    EXPECT_FALSE(OnboardingScreenCloser::HasToGoBackToHub);
    EXPECT_EQ(CountEvents("onboarding.close.click"), 1);

    // The first close cleared the flag, so this second visit takes the default way out.
    Open();
    Closer().CloseClick();
    Step();
    EXPECT_EQ(ActiveScene(), SceneLabel::Home);
}

TEST_F(OnboardingTest, SkipReportsTheScreenLeftAndClosesByItselfOnTheLastScreen) {
    Open();
    Screens().NextScreen();
    GameObject::FindObjectOfType<OnboardingSkipButton>()->Skip();
    ASSERT_EQ(CountEvents("onboarding.skip.click"), 1);
    const auto skip = std::find_if(events.begin(), events.end(),
                                   [](const AnalyticsEvent& e) { return e.name == "onboarding.skip.click"; });
    // Screen ids count from 0: one NextScreen from the opening screen gives "1". The screen left
    // is reported, not the one reached.
    EXPECT_EQ(skip->parameters, (AnalyticsParameters{{"skippedScreenId", "1"}}));
    EXPECT_TRUE(Screens().IsOnLastScreen());

    Step(14 * 10, 0.1); // 14 s on the last screen
    EXPECT_EQ(ActiveScene(), SceneLabel::Welcome);
    // 12 more steps make 15.2 s, so the close falls between 14 and 15.2 s.
    Step(12, 0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::Home);
    EXPECT_EQ(CountEvents("onboarding.close.auto"), 1);
    EXPECT_EQ(CountEvents("onboarding.close.click"), 0);
}

TEST_F(OnboardingTest, LeavingCancelsTheAutomaticClose) {
    Open();
    GameObject::FindObjectOfType<OnboardingSkipButton>()->Skip();
    Step();
    SceneManager::LoadScene(SceneLabel::Terrier);
    // 20 s is well past the automatic close, so a timer that survived the scene change would have
    // led home by now.
    Step(20 * 10, 0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::Terrier);
    EXPECT_EQ(CountEvents("onboarding.close.auto"), 0);
}

} // namespace
} // namespace Quillane
