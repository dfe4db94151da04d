// The two-bone limb solver on a limb of two 1-unit bones hanging from the origin: the end reaches a
// target within reach, on the chosen side; a target beyond reach straightens and stretches the limb
// towards it; the bend limit keeps the elbow bent.

#include "platform/anim/IKSolver2D.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

class IKSolver2DTest : public ::testing::Test {
protected:
    IKSolver2DTest() {
        GameObject& shoulder = GameObject::Create("Shoulder");
        GameObject& elbow = GameObject::Create("Elbow");
        GameObject& hand = GameObject::Create("Hand");
        GameObject& target = GameObject::Create("Target");
        elbow.transform().SetParent(&shoulder.transform(), false);
        elbow.transform().SetLocalPosition({0, -1, 0});
        hand.transform().SetParent(&elbow.transform(), false);
        hand.transform().SetLocalPosition({0, -1, 0});
        solver = &shoulder.AddComponent<IKSolver2D>();
        solver->Joint0 = shoulder.transform();
        solver->Joint1 = elbow.transform();
        solver->EndPoint = hand.transform();
        solver->Target = target.transform();
    }
    Vector2 Reach(Vector2 target) {
        solver->Target->SetPosition({target.x, target.y, 0});
        solver->Solve();
        return solver->EndPoint->position().xy();
    }
    Vector2 Elbow() { return solver->Joint1->position().xy(); }

    Engine engine;
    IKSolver2D* solver = nullptr;
};

TEST_F(IKSolver2DTest, TheEndReachesATargetWithinReach) {
    for (const Vector2 target :
         {Vector2{1, -1}, Vector2{-0.5f, -1.2f}, Vector2{0.3f, 0.8f}, Vector2{1.5f, 0}}) {
        const Vector2 end = Reach(target);
        EXPECT_NEAR(end.x, target.x, 1e-3f) << target.x << "," << target.y;
        EXPECT_NEAR(end.y, target.y, 1e-3f) << target.x << "," << target.y;
        EXPECT_FLOAT_EQ(solver->Joint0->localScale().y, 1);
    }
}

TEST_F(IKSolver2DTest, InverseBendsTheElbowToTheOtherSide) {
    solver->limitAngles = false;
    Reach({0, -1.5f});
    const float side = Elbow().x;
    solver->inverse = true;
    const Vector2 end = Reach({0, -1.5f});
    EXPECT_NEAR(end.y, -1.5f, 1e-3f);
    EXPECT_GT(std::abs(side), 0.5f);
    EXPECT_NEAR(Elbow().x, -side, 1e-3f);
}

TEST_F(IKSolver2DTest, ATargetBeyondReachStraightensAndStretchesTheLimb) {
    const Vector2 end = Reach({5, 0}); // 2.8 units past 1.1 times the reach: the whole stretch
    EXPECT_NEAR(solver->Joint0->localScale().y, solver->maxStretch, 1e-4f);
    EXPECT_NEAR(end.x, 2 * solver->maxStretch, 1e-2f);
    EXPECT_NEAR(end.y, 0, 1e-2f);
    EXPECT_NEAR(Elbow().y, 0, 1e-2f); // straight
    Reach({1, -1});                   // back within reach: the stretch is undone
    EXPECT_FLOAT_EQ(solver->Joint0->localScale().y, 1);
}

TEST_F(IKSolver2DTest, NearFullReachTheEndEasesOutInsteadOfSnappingStraight) {
    const Vector2 end = Reach({0, -1.96f}); // 98 % of the reach
    EXPECT_LT(std::abs(end.y), 1.96f);
    EXPECT_GT(std::abs(end.y), 1.9f);
    solver->easeOut = false;
    EXPECT_NEAR(Reach({0, -1.96f}).y, -1.96f, 1e-3f);
}

TEST_F(IKSolver2DTest, TheBendLimitKeepsTheElbowBent) {
    solver->easeOut = false;
    solver->minBend = 40;
    const Vector2 end = Reach({0, -1.99f});
    EXPECT_LT(Vector2::Distance(end, {0, 0}), 1.99f - 0.05f);
}

} // namespace
} // namespace Quillane
