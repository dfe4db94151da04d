/*
 * Drives a FadeAnimation on a panel frame by frame and checks its status, its CanvasGroup and the
 * order of its events. The fixture records all three events in one list, so their relative order
 * can be compared. The cases cover a plain fade, a request made during the opposite fade, a
 * missing clip and a request for the state already reached.
 */
#include "ui/FadeAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillane {
namespace {

class FadeAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept inactive until the duration is set, so the component is not activated with another
        // value.
        panel.SetActive(false);
        fade = &panel.AddComponent<FadeAnimation>();
        fade->defaultFadeDuration = 0.3f; // three frames
        panel.SetActive(true);
        // The test never adds a CanvasGroup itself; it is looked up after activation, and the
        // first case asserts that it is there.
        group = panel.GetComponent<CanvasGroup>();
        for (FadeEvent* event : {&fade->OnFade, &fade->OnFadeInFinished, &fade->OnFadeOutFinished})
            event->Subscribe([this](std::string_view type, FadeAnimation&) { events.emplace_back(type); });
    }
    // A frame is 0.1 s, so a 0.3 s fade spans three. The cases step four to be past the end.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            engine.Step(0.1);
    }

    Engine engine;
    GameObject& panel = GameObject::Create("Panel");
    FadeAnimation* fade = nullptr;
    CanvasGroup* group = nullptr;
    std::vector<std::string> events;
};

TEST_F(FadeAnimationTest, StartsLockedAndFadesIn) {
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(fade->status(), FadeAnimation::StatusFadeOutFinished);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    fade->FadeIn();
    EXPECT_EQ(fade->status(), FadeAnimation::StatusFadeIn);
    Step(4);
    EXPECT_EQ(fade->status(), FadeAnimation::StatusFadeInFinished);
    EXPECT_TRUE(group->interactable());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"fadeEvent_fadeIn", "fadeEvent_fadeInFinished"}));
}

TEST_F(FadeAnimationTest, FadeOutAskedDuringAFadeInRunsRightAfterIt) {
    fade->FadeIn();
    Step(1);
    fade->FadeOut();
    EXPECT_EQ(fade->status(), FadeAnimation::StatusFadeIn); // only the wish is recorded
    // One frame before the request and three after make four: the fade-in has ended and the
    // fade-out has started by itself. It needs its own four frames below.
    Step(3);
    EXPECT_EQ(fade->status(), FadeAnimation::StatusFadeOut);
    Step(4);
    EXPECT_EQ(fade->status(), FadeAnimation::StatusFadeOutFinished);
    EXPECT_FALSE(group->interactable());
    EXPECT_EQ(events, (std::vector<std::string>{"fadeEvent_fadeIn", "fadeEvent_fadeInFinished",
                                                "fadeEvent_fadeOut", "fadeEvent_fadeOutFinished"}));
}

TEST_F(FadeAnimationTest, FadeInAskedDuringAFadeOutRunsRightAfterIt) {
    fade->FadeIn();
    Step(4);
    fade->FadeOut();
    Step(1);
    // Asked one frame into the fade-out, which still runs to its end before the new fade-in
    // starts.
    fade->FadeIn();
    Step(3);
    EXPECT_EQ(fade->status(), FadeAnimation::StatusFadeIn);
    Step(4);
    EXPECT_EQ(fade->status(), FadeAnimation::StatusFadeInFinished);
}

TEST_F(FadeAnimationTest, WithoutAFadeOutClipTheFadeOutEndsAtOnce) {
    fade->FadeIn();
    Step(4);
    fade->RemoveClip("FadeOut");
    events.clear();
    fade->FadeOut();
    EXPECT_EQ(fade->status(), FadeAnimation::StatusFadeOutFinished);
    // With no clip to play, the end is reached inside the FadeOut call, so the finished event
    // comes before the one announcing the fade-out.
    EXPECT_EQ(events, (std::vector<std::string>{"fadeEvent_fadeOutFinished", "fadeEvent_fadeOut"}));
}

TEST_F(FadeAnimationTest, AskingTheStateItIsInFinishesAgain) {
    // The panel starts faded out, so this raises the finished event again at once, with no start
    // event and no frame stepped.
    fade->FadeOut();
    EXPECT_EQ(events, (std::vector<std::string>{"fadeEvent_fadeOutFinished"}));
    fade->FadeIn();
    Step(4);
    events.clear();
    fade->FadeIn();
    EXPECT_EQ(events, (std::vector<std::string>{"fadeEvent_fadeInFinished"}));
}

} // namespace
} // namespace Quillane
