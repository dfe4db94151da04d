/*
 * Checks three components that move or scale objects over time, one engine frame after another.
 * Each test adds a component to the fixture's object, starts it, steps a counted number of frames
 * and compares the transform with the progress worked out for that frame. Completion events and
 * one-time actions are counted as well, with extra frames after the end to show that nothing fires
 * twice.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "ui/HandObjectTween.h"
#include "ui/PositionAndScaleTween.h"
#include "ui/TweenPosition.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

// In seconds. Progress per frame is this over the duration, so a tween of 0.4 s takes four frames.
constexpr double Frame = 0.1;

class TweenTest : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(Frame);
    }
    // Declared before object, whose initializer creates it, so the engine is constructed first and
    // destroyed last.
    Engine engine;
    GameObject& object = GameObject::Create("Tweened");
};

TEST_F(TweenTest, TweenPositionWithZeroDurationJumpsOnTheNextFrameAndCompletesOnce) {
    auto& tween = object.AddComponent<TweenPosition>();
    int completed = 0;
    tween.OnTweenComplete.Subscribe([&] { ++completed; });
    tween.StartTween({0, 0, 0}, {4, 2, 0}, 0.0f);
    EXPECT_EQ(object.transform().localPosition(), Vector3(0, 0, 0)); // nothing before the frame
    Step();
    EXPECT_EQ(object.transform().localPosition(), Vector3(4, 2, 0));
    Step(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweenPositionEasesAndEndsExactlyOnTheTarget) {
    auto& tween = object.AddComponent<TweenPosition>();
    int completed = 0, updates = 0;
    tween.OnTweenComplete.Subscribe([&] { ++completed; });
    tween.OnTweenUpdate.Subscribe([&] { ++updates; });
    tween.StartTween({0, 0, 0}, {10, 0, 0}, 0.4f); // 0.25 progress per frame
    Step();
    EXPECT_NEAR(object.transform().localPosition().x, 1.25f, 1e-4f); // ease(0.25) = 0.125
    Step();
    // Half the time gives half the way, while the first quarter gave only an eighth: the tween
    // starts slowly.
    EXPECT_NEAR(object.transform().localPosition().x, 5.0f, 1e-4f);
    Step(2);
    EXPECT_EQ(object.transform().localPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(completed, 1);
    Step(3);
    EXPECT_EQ(completed, 1);
    // One update for each of the four frames the tween ran, the last included, and none in the
    // three idle ones.
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(tween.t, 1.0f);
}

TEST_F(TweenTest, TweenPositionPassingOneLandsOnTheTargetTheFrameAfter) {
    auto& tween = object.AddComponent<TweenPosition>();
    int completed = 0;
    tween.OnTweenComplete.Subscribe([&] { ++completed; });
    tween.StartTween({0, 0, 0}, {10, 0, 0}, 0.25f); // 0.4 per frame: 0.4, 0.8, 1.2, then 1
    // The duration is over within the third frame, but the completion event comes only in the
    // fourth. Code that waits for the event has to allow for that extra frame.
    Step(3);
    EXPECT_EQ(completed, 0);
    EXPECT_LE(object.transform().localPosition().x, 10.0f); // never past the target
    Step();
    EXPECT_EQ(object.transform().localPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, PositionAndScaleTweenRunsItsActionOnceAndClearsIt) {
    auto& tween = object.AddComponent<PositionAndScaleTween>();
    tween._points = {{{2, 4, 9}, 3.0f}};
    Step(); // Start records the start
    int reached = 0;
    tween.OnNextReachTarget = [&] { ++reached; };
    tween.StartTweenToTarget(0);
    Step(2); // 0.3, 0.6
    EXPECT_TRUE(tween.isTweening());
    // Progress goes to 0.9 and then past 1, which ends the tween with the object exactly on its
    // target.
    Step(2);
    EXPECT_FALSE(tween.isTweening());
    EXPECT_EQ(object.transform().localPosition(), Vector3(2, 4, 0)); // z is not tweened
    EXPECT_EQ(object.transform().localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(tween.OnNextReachTarget);
    // This overload takes the target itself instead of the index of a preset. No new action is
    // set, so the count has to stay at 1.
    tween.StartTweenToTarget(PositionAndScaleData{{0, 0, 0}, 1.0f});
    Step(5);
    EXPECT_EQ(reached, 1);
}

TEST_F(TweenTest, PositionAndScaleTweenTeleportStopAndDisable) {
    auto& tween = object.AddComponent<PositionAndScaleTween>();
    tween._points = {{{1, 1, 0}, 2.0f}};
    Step();
    int reached = 0;
    tween.OnNextReachTarget = [&] { ++reached; };
    tween.TeleportToTarget(0);
    EXPECT_EQ(object.transform().localPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(object.transform().localScale(), Vector3(2, 2, 2));
    Step(3);
    EXPECT_EQ(reached, 0); // a teleport runs no action

    tween.StartTweenToTarget(PositionAndScaleData{{5, 1, 0}, 2.0f});
    Step();
    tween.StopTween();
    // Read after the stop, part of the way to the target, so the frames that follow show whether
    // anything still moves.
    const Vector3 stopped = object.transform().localPosition();
    Step(5);
    EXPECT_EQ(object.transform().localPosition(), stopped);

    tween.TeleportToTarget(7); // no such preset: logged, nothing moves
    EXPECT_EQ(object.transform().localPosition(), stopped);

    tween.SetEnabled(false);
    EXPECT_FALSE(tween.OnNextReachTarget);
}

TEST_F(TweenTest, HandObjectsPopInAndVanishDuringTheLastQuarter) {
    GameObject& left = GameObject::Create("Left");
    GameObject& right = GameObject::Create("Right");
    auto& hands = object.AddComponent<HandObjectTween>();
    hands.handObjectLeft = left;
    hands.handObjectRight = right;
    // The scale depends on the direction as well as on tween. Appearing, it is (tween - 0.75) ÷
    // 0.25; vanishing, it is tween ÷ 0.25, both held between 0 and 1. So 0.8 gives 0.2 on the way
    // up and full size on the way down.
    hands.tween = 0.0f;
    hands.IsVisible = true;
    Step(); // Start: scale 1, then Update: tween 0.1 → scale 0
    EXPECT_FLOAT_EQ(left.transform().localScale().x, 0.0f);
    Step(7); // 0.8 → (0.8 - 0.75) ÷ 0.25
    EXPECT_NEAR(right.transform().localScale().x, 0.2f, 1e-4f);
    // Five more steps would make 1.3, but tween is held at 1, so hiding takes effect from 1
    // without first working off an excess.
    Step(5);
    EXPECT_FLOAT_EQ(hands.tween, 1.0f);
    EXPECT_FLOAT_EQ(left.transform().localScale().x, 1.0f);
    hands.IsVisible = false;
    Step(2); // 0.8: still full size
    EXPECT_FLOAT_EQ(left.transform().localScale().x, 1.0f);
    Step(7); // 0.1 → 0.4
    EXPECT_NEAR(left.transform().localScale().x, 0.4f, 1e-4f);
    Step(3);
    EXPECT_FLOAT_EQ(hands.tween, 0.0f);
    EXPECT_FLOAT_EQ(right.transform().localScale().x, 0.0f);
}

} // namespace
} // namespace Quillane
