/*
 * Drives the physics world in fixed steps of 0.02 s and checks how bodies, colliders and
 * transforms follow each other. PhysicsFixture supplies the objects and the stepping. Data flows
 * both ways: a step writes a body's motion to its transform, and a transform moved by code is
 * taken over by the body. Expected positions are worked out from gravity of 9.81 and the number of
 * steps.
 */
#include "PhysicsFixture.h"

#include "platform/physics/PolygonCollider2D.h"

namespace Quillane {
namespace {

// Tolerance for positions after many steps, where contacts and integration leave small errors.
constexpr float Near = 0.02f;

TEST_F(PhysicsFixture, BallFallsAndRestsOnAStaticBox) {
    Box("Ground", {0, 0}, {10, 1});
    auto& ball = Ball("Ball", {0.3f, 5, 2}, 0.5f);
    // Three seconds; the fall of 4 units takes about 0.9 s, which leaves time to settle.
    Step(150);
    const Vector3 at = ball.transform().position();
    EXPECT_NEAR(at.x, 0.3f, Near);
    EXPECT_NEAR(at.y, 1.0f, Near); // ground top 0.5 + radius
    EXPECT_EQ(at.z, 2);            // the world keeps the object's depth
    EXPECT_NEAR(ball.attachedRigidbody()->velocity().Magnitude(), 0, 0.05f);
}

struct MotionCase {
    std::string name;
    RigidbodyType2D type;
    float gravityScale;
    Vector2 velocity;
    Vector2 after; // position after one second from the origin
};

class Motion : public PhysicsFixture, public testing::WithParamInterface<MotionCase> {};

TEST_P(Motion, OneSecondOfSteps) {
    const auto& c = GetParam();
    auto* body = Ball("Body", {0, 0}, 0.5f, c.type).attachedRigidbody();
    body->SetGravityScale(c.gravityScale);
    body->SetVelocity(c.velocity);
    // 50 x 0.02 s is one second, so for bodies without gravity the distance equals the velocity.
    Step(50);
    // Box2D integrates velocity first: fifty steps fall g·dt²·(50·51/2).
    EXPECT_NEAR(body->transform().position().x, c.after.x, Near);
    EXPECT_NEAR(body->transform().position().y, c.after.y, Near);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Motion,
    testing::Values(MotionCase{"DynamicFalls", RigidbodyType2D::Dynamic, 1, {}, {0, -5.003f}},
                    MotionCase{"GravityScaleTwo", RigidbodyType2D::Dynamic, 2, {}, {0, -10.006f}},
                    MotionCase{"NoGravity", RigidbodyType2D::Dynamic, 0, {1, 2}, {1, 2}},
                    MotionCase{"KinematicIgnoresGravity", RigidbodyType2D::Kinematic, 1, {1, 0}, {1, 0}},
                    MotionCase{"StaticStays", RigidbodyType2D::Static, 1, {3, 3}, {0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsFixture, ShortFramesAccumulateAndLongFramesAreCapped) {
    auto& body = *Ball("Ball", {0, 0}, 0.5f).gameObject().GetComponent<Rigidbody2D>();
    engine.Step(0.01);
    EXPECT_EQ(body.velocity().y, 0) << "half a step: nothing yet";
    engine.Step(0.01);
    EXPECT_NEAR(body.velocity().y, -9.81f * 0.02f, 1e-4f);
    // Cleared so that the next check sees only the speed gained during the hitch.
    body.SetVelocity({});
    engine.Step(1.0); // a hitch: three steps at most, the rest dropped
    EXPECT_NEAR(body.velocity().y, -9.81f * 0.06f, 1e-4f);
    body.SetVelocity({});
    // Just under one step: as little as 0.001 s left over from the hitch would complete it and
    // show as speed.
    engine.Step(0.019);
    EXPECT_EQ(body.velocity().y, 0) << "nothing carried over from the hitch";
}

TEST_F(PhysicsFixture, TransformMovedByCodeTeleportsTheBody) {
    auto& body = *Ball("Ball", {0, 0}, 0.5f).gameObject().GetComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    Step();
    body.transform().SetPosition({4, -3, 1});
    body.transform().SetRotation(30);
    Step();
    EXPECT_NEAR(body.position().x, 4, 1e-4f);
    EXPECT_NEAR(body.position().y, -3, 1e-4f);
    EXPECT_NEAR(body.rotation(), 30, 1e-3f);
    // The jump must not be turned into a speed, or the body would drift on afterwards.
    EXPECT_EQ(body.velocity(), Vector2::zero);
}

TEST_F(PhysicsFixture, BodyTurnsItsTransform) {
    auto& body = *Ball("Ball", {0, 0}, 0.5f).gameObject().GetComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    // Drag would slow the turn; without it 90 degrees per second for one second gives 90 degrees.
    body.SetAngularDrag(0);
    body.SetAngularVelocity(90);
    Step(50);
    EXPECT_NEAR(body.transform().rotation(), 90, 0.1f);
}

TEST_F(PhysicsFixture, ChildColliderMovesWithItsParentsBody) {
    Box("Ground", {0, 0}, {20, 1});
    GameObject& parent = Object("Parent", {0, 5});
    // Frozen so that the child's offset (3, -1) is never turned and heights simply add up.
    parent.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
    GameObject& child = GameObject::Create("Foot");
    child.transform().SetParent(&parent.transform());
    child.transform().SetLocalPosition({3, -1});
    auto& foot = child.AddComponent<BoxCollider2D>();
    Step(150);
    // The foot's box (1 high) lands on the ground top at 0.5: the parent rests 1 above it.
    EXPECT_EQ(foot.attachedRigidbody(), parent.GetComponent<Rigidbody2D>());
    EXPECT_NEAR(parent.transform().position().y, 2.0f, Near);
    EXPECT_NEAR(child.transform().position().x, 3.0f, Near);
}

TEST_F(PhysicsFixture, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
    auto& body = *Box("Platform", {0, 0}, {2, 0.5f}, RigidbodyType2D::Kinematic).attachedRigidbody();
    body.MovePosition({1, 0.5f});
    Step();
    EXPECT_NEAR(body.transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 1e-4f);
    EXPECT_EQ(body.velocity(), Vector2::zero);
    Step();
    // A velocity left over from the move would have carried it to 2.
    EXPECT_NEAR(body.transform().position().x, 1, 1e-4f) << "one move, not a lasting velocity";
}

TEST_F(PhysicsFixture, KinematicPlatformPushesAResting) {
    auto& platform = *Box("Platform", {0, 0}, {4, 0.5f}, RigidbodyType2D::Kinematic).attachedRigidbody();
    // Starts in contact: platform top at 0.25 plus the radius 0.5 gives 0.75.
    auto& ball = Ball("Ball", {0, 0.75f}, 0.5f);
    Step(20);
    for (int i = 1; i <= 25; ++i) {
        // Targets are absolute and rise by 0.04 a step to 1.0, which would put the ball at 1.75;
        // the check at 1.6 leaves room for contact lag.
        platform.MovePosition({0, 0.04f * static_cast<float>(i)});
        Step();
    }
    EXPECT_GT(ball.transform().position().y, 1.6f) << "carried up by the platform";
}

struct ConstraintCase {
    std::string name;
    unsigned constraints;
    bool movesX;
    bool movesY;
    bool turns;
};

class Constraints : public PhysicsFixture, public testing::WithParamInterface<ConstraintCase> {};

TEST_P(Constraints, FrozenAxesStay) {
    const auto& c = GetParam();
    auto& body = *Box("Box", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic).attachedRigidbody();
    body.SetConstraints(c.constraints);
    body.SetVelocity({2, 0});
    body.SetAngularVelocity(45);
    Step(25);
    // Half a second of free motion gives about 1 unit in x, a fall of about 1.28 and a turn of
    // some 22 degrees, well past the thresholds. Comparing with the flag checks frozen and free
    // axes alike.
    EXPECT_EQ(std::fabs(body.transform().position().x) > 0.5f, c.movesX);
    EXPECT_EQ(std::fabs(body.transform().position().y) > 0.5f, c.movesY);
    EXPECT_EQ(std::fabs(body.transform().rotation()) > 5, c.turns);
}

INSTANTIATE_TEST_SUITE_P(Cases, Constraints,
                         testing::Values(ConstraintCase{"None", None, true, true, true},
                                         ConstraintCase{"FreezeX", FreezePositionX, false, true, true},
                                         ConstraintCase{"FreezeY", FreezePositionY, true, false, true},
                                         ConstraintCase{"FreezeRotation", FreezeRotation, true, true, false},
                                         ConstraintCase{"FreezeAll", FreezeAll, false, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhysicsFixture, NotSimulatedBodyStaysAndIsNotFound) {
    auto& ball = Ball("Ball", {0, 0}, 0.5f);
    auto& body = *ball.attachedRigidbody();
    body.SetSimulated(false);
    Step(10);
    EXPECT_EQ(ball.transform().position().y, 0);
    // Leaving the simulation hides the collider from queries as well; switching it back on makes
    // it findable at once, without a step.
    EXPECT_EQ(world->OverlapPoint({0, 0}), nullptr);
    body.SetSimulated(true);
    EXPECT_EQ(world->OverlapPoint({0, 0}), &ball);
    Step(10);
    EXPECT_LT(ball.transform().position().y, -0.1f);
}

struct MassCase {
    std::string name;
    Vector2 size;
    float mass;
    // Impulse divided by mass: 1 / 4 = 0.25 for the heavy box. The 4 x 4 box still reaches 1, so
    // its area plays no part.
    float speed; // after an impulse of 1
};

class Mass : public PhysicsFixture, public testing::WithParamInterface<MassCase> {};

TEST_P(Mass, MassIsTheBodysNotTheArea) {
    const auto& c = GetParam();
    auto& body = *Box("Box", {0, 0}, c.size, RigidbodyType2D::Dynamic).attachedRigidbody();
    body.SetGravityScale(0);
    body.SetMass(c.mass);
    Step();
    body.AddForce({1, 0}, ForceMode2D::Impulse);
    // Checked without another step: an impulse changes the velocity immediately.
    EXPECT_NEAR(body.velocity().x, c.speed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Mass,
                         testing::Values(MassCase{"SmallBox", {0.5f, 0.5f}, 1, 1},
                                         MassCase{"BigBox", {4, 4}, 1, 1},
                                         MassCase{"Heavy", {1, 1}, 4, 0.25f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhysicsFixture, RigidbodyAddedLaterTakesTheColliderAlong) {
    auto& box = Box("Box", {0, 0}, {1, 1});
    Step();
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    auto& body = box.gameObject().AddComponent<Rigidbody2D>();
    Step(10);
    EXPECT_EQ(box.attachedRigidbody(), &body);
    EXPECT_LT(box.transform().position().y, -0.1f);
    // Destroys the component alone; the box keeps its object and collider.
    GameObject::Destroy(body);
    Step(); // gone at the end of this frame
    const float y = box.transform().position().y;
    Step(10);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    // Exact equality, because without a body nothing moves the box, while the query below still
    // finds it where it had fallen to.
    EXPECT_EQ(box.transform().position().y, y);
    EXPECT_EQ(world->OverlapPoint({0, y}), &box);
}

} // namespace
} // namespace Quillane
