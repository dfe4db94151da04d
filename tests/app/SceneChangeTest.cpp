/*
 * Exercises the components and static calls that change scenes: timers, the delayed return home,
 * the scene loader and a button component. Time advances by explicit steps, so a check just before
 * and just after a deadline brackets the moment of the change. Calls made between frames load at
 * once, except through the loading screen, which needs further frames to reach its target.
 */
#include "AppFixture.h"

#include "app/BackToLevelSelection.h"
#include "app/ChangeSceneButton.h"
#include "app/ChangeSceneTimer.h"
#include "app/SceneLabel.h"
#include "app/SceneLoader.h"
#include "platform/core/GameObject.h"

namespace Quillane {
namespace {

class SceneChangeTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Terrier is not the destination of any test here, so still being there proves that
        // nothing was loaded.
        SceneManager::LoadScene(SceneLabel::Terrier);
    }
};

TEST_F(SceneChangeTest, ChangeSceneTimerLoadsItsSceneAfterItsDuration) {
    GameObject& object = GameObject::Create("Timer");
    // Kept inactive while the fields are set, because the timer starts on enable and must see the
    // final scene and duration.
    object.SetActive(false);
    auto& timer = object.AddComponent<ChangeSceneTimer>();
    EXPECT_EQ(timer.scene, "Main Scene");
    EXPECT_FLOAT_EQ(timer.duration, 5.0f);
    timer.scene = std::string(SceneLabel::Memory);
    timer.duration = 2.0f;
    timer.startTimerOnEnable = true;
    object.SetActive(true);
    Step(19, 0.1); // 1.9 s
    EXPECT_EQ(ActiveScene(), SceneLabel::Terrier);
    // Brings the total to 2.1 s, one step past the 2 s duration, which leaves room for rounding in
    // the summed 0.1 s steps.
    Step(2, 0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::Memory);
}

TEST_F(SceneChangeTest, ChangeSceneTimerWaitsForStartTimerWhenNotStartedOnEnable) {
    GameObject& object = GameObject::Create("Timer");
    auto& timer = object.AddComponent<ChangeSceneTimer>();
    timer.scene = std::string(SceneLabel::Memory);
    timer.duration = 1.0f;
    // 3 s pass, three times the duration, and nothing loads: the countdown begins at StartTimer,
    // not at creation.
    Step(30, 0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::Terrier);
    timer.StartTimer();
    Step(9, 0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::Terrier);
    Step(2, 0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::Memory);
}

TEST_F(SceneChangeTest, BackToLevelSelectionReturnsHomeAfterThreeSeconds) {
    GameObject::Create("Back").AddComponent<BackToLevelSelection>();
    Step(29, 0.1); // Start runs in the first frame; 2.9 s later still here
    EXPECT_EQ(ActiveScene(), SceneLabel::Terrier);
    Step(3, 0.1);
    EXPECT_EQ(ActiveScene(), SceneLabel::Home);
}

TEST_F(SceneChangeTest, SceneLoaderGoesDirectOrThroughTheLoadingScreen) {
    SceneLoader::LoadSceneWithoutLooading(SceneLabel::Paint);
    EXPECT_EQ(ActiveScene(), SceneLabel::Paint); // outside a frame the load is immediate
    EXPECT_FALSE(Loading::IsRunning);
    SceneLoader::LoadSceneWithLooading(SceneLabel::Memory);
    // The flag and the loading scene are there before any step runs, while the target scene
    // arrives during later frames.
    EXPECT_TRUE(Loading::IsRunning);
    EXPECT_NE(SceneManager::GetSceneByName(SceneLabel::Loading), nullptr);
    EXPECT_TRUE(StepUntilScene(SceneLabel::Memory));
}

TEST_F(SceneChangeTest, ChangeSceneButtonWithoutAButtonDoesNothing) {
    auto& change = GameObject::Create("NoButton").AddComponent<ChangeSceneButton>();
    change.sceneName = std::string(SceneLabel::Memory);
    Step(10);
    EXPECT_EQ(ActiveScene(), SceneLabel::Terrier);
}

} // namespace
} // namespace Quillane
