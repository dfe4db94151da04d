// The burrow's decorations: a tap's wobble and its exact end, and the carrot the avatar eats.

#include "../avatar/AvatarFixture.h"

#include "burrow/BackGroundFeedBack.h"
#include "burrow/InteractibleCarroteTerrier.h"

namespace Quillane {
namespace {

class BurrowDecorationsTest : public AvatarFixture {
protected:
    // A decoration with a collider at `at`, and the component that hears the burrow's taps.
    BackGroundFeedBack& Decoration(Vector3 at, FeedbackType type, bool eatable) {
        extraScene = [this, at, type, eatable](Scene& scene) {
            GameObject& object = GameObject::Create("Decoration", scene);
            // Position, rotation 10 and scale 1.5 all differ from a fresh transform's, so an
            // animation that ended by resetting to defaults would be caught.
            object.transform().SetLocalPosition(at);
            object.transform().SetLocalRotation(10);
            object.transform().SetLocalScale({1.5f, 1.5f, 1});
            object.AddComponent<BoxCollider2D>().SetSize({1, 1});
            BackGroundFeedBack& feedback = object.AddComponent<BackGroundFeedBack>();
            feedback.feedbackType = type;
            feedback.eatable = eatable;
            _decoration = object;
            GameObject::Create("Taps", scene).AddComponent<InteractibleCarroteTerrier>();
        };
        // The avatar stands at (-4, -2), well away from (3, 1), where the tests put the decoration
        // and tap.
        Open({.x = -4, .y = -2, .enablePhysics = false, .draggable = false});
        Settle();
        return *_decoration->GetComponent<BackGroundFeedBack>();
    }
    void TapOn(Vector3 world) {
        // Taps are given in screen coordinates; the single step lets the scene handle this one
        // before the caller checks anything.
        platform->Tap(ScreenOf(world));
        platform->Step();
    }

    Ref<GameObject> _decoration;
};

TEST_F(BurrowDecorationsTest, ATapWobblesADecorationAndLeavesItExactlyAsItWas) {
    // Each pass opens a new scene through Decoration, so the pose and hitCount don't carry over
    // from one type to the next.
    for (FeedbackType type : {FeedbackType::Shake, FeedbackType::Scale, FeedbackType::Rotate}) {
        const Vector3 at{3, 1, 0};
        BackGroundFeedBack& feedback = Decoration(at, type, false);
        Transform& t = feedback.transform();
        TapOn(at);
        Run(0.12);
        EXPECT_TRUE(feedback.IsPlaying());
        // One check serves the three types: a change in any of position, rotation or scale is
        // enough.
        const bool moved = !(t.localPosition() == at) || t.localRotation() != 10 ||
                           !(t.localScale() == Vector3{1.5f, 1.5f, 1});
        EXPECT_TRUE(moved) << static_cast<int>(type);
        // A second tap mid-wobble starts it again from the recorded pose.
        TapOn(at);
        // Long enough for the restarted wobble to finish. The comparisons that follow are exact,
        // so the recorded pose has to be put back, not just approached.
        Run(1.1);
        EXPECT_FALSE(feedback.IsPlaying());
        EXPECT_EQ(t.localPosition(), at) << static_cast<int>(type);
        EXPECT_EQ(t.localRotation(), 10) << static_cast<int>(type);
        EXPECT_EQ(t.localScale(), (Vector3{1.5f, 1.5f, 1})) << static_cast<int>(type);
        EXPECT_EQ(feedback.hitCount, 0); // only an eatable one counts
    }
}

TEST_F(BurrowDecorationsTest, TheFifthTapOnTheCarrotMakesTheAvatarSayMiamAndASixthFindsNothing) {
    const Vector3 at{3, 1, 0};
    BackGroundFeedBack& carrot = Decoration(at, FeedbackType::Rotate, true);
    // The first four taps must pass without the reaction; the fifth, below, triggers it.
    for (int tap = 1; tap <= 4; ++tap) {
        TapOn(at);
        Run(0.1);
        EXPECT_FALSE(InState(AvatarAnimHandler::Yummy)) << "tap " << tap;
    }
    TapOn(at);
    EXPECT_EQ(carrot.hitCount, 5);
    ASSERT_TRUE(RunUntil([&] { return InState(AvatarAnimHandler::Yummy); }, 0.5));
    Run(0.3);
    TapOn(at); // it is shrinking: nothing answers
    EXPECT_EQ(carrot.hitCount, 5);
    EXPECT_LT(carrot.transform().localScale().x, 1.5f);
    Run(2);
    // Looked up by name, since the component that carrot refers to may be gone by now.
    EXPECT_EQ(GameObject::Find("Decoration"), nullptr);
}

TEST(BurrowPunch, SwingsBothWaysAndDiesOut) {
    EXPECT_EQ(BackGroundFeedBack::Punch(0), 0);
    EXPECT_NEAR(BackGroundFeedBack::Punch(1), 0, 1e-6);
    // Both start at 0, the value at rest, so the two thresholds hold only if the curve really
    // passes above and below it. The loop takes 101 samples, from 0 to 1 in steps of 0.01.
    float highest = 0, lowest = 0;
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, BackGroundFeedBack::Punch(i / 100.0f));
        lowest = std::min(lowest, BackGroundFeedBack::Punch(i / 100.0f));
    }
    EXPECT_GT(highest, 0.8f);
    EXPECT_LT(lowest, -0.7f);
    EXPECT_LT(std::abs(BackGroundFeedBack::Punch(0.85f)), 0.2f);
}

} // namespace
} // namespace Quillane
