// The avatar under the finger on the headless platform: a short near press is a click, a long or far
// one a drop; presses elsewhere do nothing; a click action replaces the tickle; without physics or
// dragging a tap still clicks; a drop outside the drop area is brought back into it; landing puffs
// or splashes; a body thrown too fast is put back.

#include "AvatarFixture.h"

#include "platform/render/ParticleSystem.h"

#include <cmath>

namespace Quillane {
namespace {

class AvatarPhysicsTest : public AvatarFixture {
protected:
    // The middle of the avatar's body, where a finger takes it.
    Vector3 Grip() { return position() + Vector3{0, 0.3f, 0}; }

    // Presses at `from`, moves `by` over the press, releases after `seconds`.
    void Press(Vector3 from, Vector2 by, double seconds) {
        const int moves = static_cast<int>(std::lround(seconds * 60)) - 1;
        platform->Press(ScreenOf(from));
        platform->Step();
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            platform->MoveTo(ScreenOf(from + Vector3{by.x * t, by.y * t, 0}));
            platform->Step();
        }
        platform->Release();
        platform->Step();
    }
    ParticleSystem& Particles(const char* name) {
        return *GameObject::Find(name)->GetComponent<ParticleSystem>();
    }
};

struct PressCase {
    const char* name;
    double seconds;
    float units;
    bool click;
};

class AvatarPressTest : public AvatarPhysicsTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(AvatarPressTest, AShortNearPressIsAClickAndAnyOtherADrop) {
    Open();
    Settle();
    int drops = 0;
    Vector3 dropped;
    physics().OnDrop.Subscribe([&](Vector3 at) {
        ++drops;
        dropped = at;
    });
    const Vector3 start = position();
    Press(Grip(), {GetParam().units, 0}, GetParam().seconds);
    if (GetParam().click) {
        EXPECT_EQ(drops, 0);
        EXPECT_NEAR(position().x, start.x, 0.01f); // snapped back
        EXPECT_TRUE(InState(AvatarAnimHandler::Laugh));
    } else {
        EXPECT_EQ(drops, 1);
        EXPECT_NEAR(dropped.x, start.x + GetParam().units, 0.1f);
        EXPECT_TRUE(anim().IsFloating);
        ASSERT_TRUE(RunUntil([&] { return InState(AvatarAnimHandler::Drop); }, 3)); // it falls and lands
        EXPECT_NEAR(position().x, start.x + GetParam().units, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, AvatarPressTest,
                         ::testing::Values(PressCase{"ShortAndNear", 0.2, 0.5f, true},
                                           PressCase{"ShortAndFar", 0.2, 1.0f, false},
                                           PressCase{"LongAndNear", 0.4, 0.1f, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AvatarPhysicsTest, APressBesideTheAvatarLeavesItAlone) {
    Open();
    Settle();
    const Vector3 start = position();
    int drags = 0;
    physics().OnStartDrag.Subscribe([&] { ++drags; });
    Press(start + Vector3{3, 0.3f, 0}, {2, 1}, 0.5);
    EXPECT_EQ(drags, 0);
    EXPECT_NEAR(position().x, start.x, 0.01f);
    EXPECT_FALSE(anim().IsFloating);
}

TEST_F(AvatarPhysicsTest, AClickActionReplacesTheTickleAndTheFirstClickIsToldOnce) {
    Open();
    Settle();
    int clicks = 0, firsts = 0;
    avatar().SetClickAction([&] { ++clicks; });
    physics().OnFirstClick.Subscribe([&] { ++firsts; });
    for (int i = 0; i < 2; ++i) {
        Press(Grip(), {}, 0.1);
        Run(0.1);
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(firsts, 1);
    EXPECT_FALSE(InState(AvatarAnimHandler::Laugh));
}

TEST_F(AvatarPhysicsTest, WithoutPhysicsOrDraggingATapStillClicksButNothingMoves) {
    for (const bool physicsOn : {false, true}) {
        Open({.enablePhysics = physicsOn, .draggable = false});
        if (physicsOn) Settle();
        Run(0.1);
        int clicks = 0;
        avatar().SetClickAction([&] { ++clicks; });
        const Vector3 start = position();
        Press(Grip(), {}, 0.1);
        EXPECT_EQ(clicks, 1) << physicsOn;
        Press(Grip(), {2, 0}, 0.5);
        Run(0.5);
        EXPECT_NEAR(position().x, start.x, 0.01f) << physicsOn;
        EXPECT_NEAR(position().y, start.y, 0.05f) << physicsOn;
        EXPECT_EQ(avatar().GetComponent<Rigidbody2D>()->isKinematic(), !physicsOn);
    }
}

TEST_F(AvatarPhysicsTest, ADropOutsideTheDropAreaIsBroughtIntoIt) {
    Open({.dropAreaX = -2, .dropAreaY = -3, .dropAreaWidth = 4, .dropAreaHeight = 4});
    Settle();
    Press(Grip(), {4, 0}, 0.5);
    EXPECT_NEAR(position().x, 2, 0.01f);
}

struct LandingCase {
    const char* layer;
    int splashes;
    int puffs;
};

class AvatarLandingTest : public AvatarPhysicsTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(AvatarLandingTest, LandingPuffsOnGroundAndSplashesInWater) {
    Open({}, GetParam().layer); // it starts floating, a little above the ground
    EXPECT_TRUE(anim().IsFloating);
    ParticleSystem &splash = Particles("Splash"), &puff = Particles("Puff");
    ASSERT_TRUE(RunUntil([&] { return splash.particleCount() + puff.particleCount() > 0; }, 3));
    EXPECT_EQ(splash.particleCount(), GetParam().splashes);
    EXPECT_EQ(puff.particleCount(), GetParam().puffs);
    EXPECT_FALSE(anim().IsFloating);
    EXPECT_TRUE(InState(AvatarAnimHandler::Drop));
}

INSTANTIATE_TEST_SUITE_P(Grounds, AvatarLandingTest,
                         ::testing::Values(LandingCase{"Water", 5, 0}, LandingCase{"Default", 0, 3}),
                         [](const auto& info) { return std::string(info.param.layer); });

TEST_F(AvatarPhysicsTest, ABodyFallingTooFastIsPutBackAtItsDefaultPlace) {
    Open({.x = 1, .y = 0});
    Settle();
    Rigidbody2D& body = *avatar().GetComponent<Rigidbody2D>();
    body.SetVelocity({0, -31});
    platform->Step(); // put back before the frame's physics step, which gravity then starts again
    EXPECT_NEAR(position().x, 1, 1e-4f);
    EXPECT_NEAR(position().y, 0, 0.01f);
    EXPECT_LT(body.velocity().Magnitude(), 0.5f);
    body.SetVelocity({0, -29}); // fast, but not thrown away
    platform->Step();
    EXPECT_LT(position().y, -0.1f);
}

} // namespace
} // namespace Quillane
