/*
 * Checks which contact callbacks objects receive, in what order and with what data, as colliders
 * touch, part, are removed or change layer in a stepped physics world. A typical test builds boxes
 * and balls, attaches recorders that append to the fixture's shared log, steps the engine and
 * compares lines. The log filter matches substrings, so "Enter" picks up trigger and collision
 * callbacks alike. Where the whole log is compared, the order of dispatch is part of the
 * expectation. Case tables repeat one setup with different reactions, ways of leaving, layers or
 * body types.
 */
#include "PhysicsFixture.h"

#include <stdexcept>

#include "platform/core/LogCapture.h"
#include "platform/core/SceneManager.h"

namespace Quillane {
namespace {

using Lines_t = std::vector<std::string>;

// The zone spans y -1 to 1 and the ball's radius is 0.25, so they touch while the ball's centre
// goes from 1.25 to -1.25. From y 3 that is roughly 0.6 s to 0.93 s of the fall, some 16 steps,
// which leaves ample room for more than four stays.
TEST_F(PhysicsFixture, TriggerEnterAndExitOnceEach) {
    auto& zone = Box("Zone", {0, 0}, {2, 2});
    zone.SetIsTrigger(true);
    auto& ball = Ball("Ball", {0, 3}, 0.25f);
    Record(zone.gameObject());
    Record(ball.gameObject());
    Step(100); // falls through the zone and on
    EXPECT_EQ(Lines("Enter"), (Lines_t{"Zone TriggerEnter Ball", "Ball TriggerEnter Zone"}));
    EXPECT_EQ(Lines("Exit"), (Lines_t{"Zone TriggerExit Ball", "Ball TriggerExit Zone"}));
    EXPECT_GT(Lines("TriggerStay").size(), 4u);
    EXPECT_TRUE(Lines("Collision").empty());
    EXPECT_LT(ball.transform().position().y, -2) << "a trigger does not hold anything up";
}

TEST_F(PhysicsFixture, CollisionCallbacksCarryContactPointsAndImpactVelocity) {
    auto& ground = Box("Ground", {0, 0}, {10, 1});
    // The ball's bottom starts at 3 - 0.5 = 2.5 and the ground's top is at 0.5, which gives the
    // fall of 2 units used below. With x at 1, off the ground's centre, a contact point taken from
    // the ground's position would fail.
    auto& ball = Ball("Ball", {1, 3}, 0.5f);
    auto& groundLog = Record(ground.gameObject());
    auto& ballLog = Record(ball.gameObject());
    Step(100);
    ASSERT_EQ(Lines("Enter"), (Lines_t{"Ground CollisionEnter Ball", "Ball CollisionEnter Ground"}));
    EXPECT_TRUE(Lines("Exit").empty());
    EXPECT_FALSE(Lines("Ball CollisionStay Ground").empty());

    // This refers into a vector that grows with each collision callback, so it must not be used
    // after the next Step. The exit check below therefore reads the vector again.
    const Collision2D& hit = ballLog.collisions.front();
    // Seen from the receiver, collider and rigidbody describe the other party, while otherCollider
    // and otherRigidbody are its own. The ground has no Rigidbody2D, hence the null.
    EXPECT_EQ(hit.collider, &ground);
    EXPECT_EQ(hit.otherCollider, &ball);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.otherRigidbody, ball.attachedRigidbody());
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.contacts[0].point.x, 1, 0.05f);
    EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3f) << "from the ground towards the ball";
    // A fall of about 2 units: about 6.3 units/s when it touches, the ground's speed minus the ball's.
    EXPECT_GT(hit.relativeVelocity.y, 5.5f);
    EXPECT_GT(hit.contacts[0].relativeVelocity.y, 5.5f);

    // The ground's record of the same contact is the mirror image: normal and relative velocity
    // change sign because each side gets them from its own point of view.
    const Collision2D& felt = groundLog.collisions.front();
    EXPECT_EQ(felt.gameObject, &ball.gameObject());
    EXPECT_NEAR(felt.contacts[0].normal.y, -1, 1e-3f);
    EXPECT_LT(felt.relativeVelocity.y, -5.5f);

    // At y 10 the ball is far from the ground, so one step ends the pair. The exit carries no
    // contact points, so a handler must not read contacts[0] there.
    ball.transform().SetPosition({1, 10});
    Step();
    EXPECT_EQ(Lines("Exit"), (Lines_t{"Ground CollisionExit Ball", "Ball CollisionExit Ground"}));
    EXPECT_EQ(ballLog.collisions.back().contactCount(), 0);
}

TEST_F(PhysicsFixture, ComponentsOnTheBodysObjectHearTheChildColliders) {
    Box("Ground", {0, 0}, {10, 1});
    GameObject& parent = Object("Parent", {0, 2});
    parent.AddComponent<Rigidbody2D>();
    Record(parent);
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&parent.transform());
    child.AddComponent<CircleCollider2D>();
    Record(child);
    Step(60);
    // One contact reaches two recorders: first the object that holds the collider, then the one
    // that holds the body. Both name Ground as the other object.
    EXPECT_EQ(Lines("Enter"), (Lines_t{"Child CollisionEnter Ground", "Parent CollisionEnter Ground"}));
}

// One way for the zone's handler to take away the object it was just told about. The log field is
// the complete, ordered log after one step, so it also fixes when the exits come.
struct ReactionCase {
    std::string name;
    std::function<void(GameObject&)> react;
    Lines_t log;
};

class HandlerRemovesTheOther : public PhysicsFixture, public testing::WithParamInterface<ReactionCase> {};

TEST_P(HandlerRemovesTheOther, DuringTheDispatch) {
    auto& zone = Box("Zone", {0, 0}, {4, 4});
    zone.SetIsTrigger(true);
    for (int i = 0; i < 3; ++i) {
        // Coins at x -1, 0 and 1 with radius 0.2 lie inside the zone's -2 to 2 and clear of one
        // another, so the zone is in every pair. The zone has no body; the dynamic one that Ball
        // adds by default is what lets them meet.
        auto& coin = Ball("Coin" + std::to_string(i), {static_cast<float>(i) - 1, 0}, 0.2f);
        coin.attachedRigidbody()->SetGravityScale(0);
        Record(coin.gameObject());
    }
    Record(zone.gameObject()).react = [&](const std::string& callback, GameObject& other) {
        // The reaction also runs for the exits that the removal causes. Without this check the
        // handler would remove the same coin again.
        if (callback == "TriggerEnter") GetParam().react(other);
    };
    Step();
    // The zone took each coin away before the coin's turn: a coin hears nothing, the zone's pair ends
    // (a destroyed coin's at the end of the frame, a deactivated one's at once).
    EXPECT_EQ(log, GetParam().log);
    // Three enters and three exits make 6 lines, so the extra frames must bring no stay and no
    // second exit.
    Step(3);
    EXPECT_EQ(log.size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandlerRemovesTheOther,
                         testing::Values(ReactionCase{"Destroy",
                                                      [](GameObject& other) { GameObject::Destroy(other); },
                                                      {"Zone TriggerEnter Coin0", "Zone TriggerEnter Coin1",
                                                       "Zone TriggerEnter Coin2", "Zone TriggerExit Coin0",
                                                       "Zone TriggerExit Coin1", "Zone TriggerExit Coin2"}},
                                         ReactionCase{"Deactivate",
                                                      [](GameObject& other) { other.SetActive(false); },
                                                      {"Zone TriggerEnter Coin0", "Zone TriggerExit Coin0",
                                                       "Zone TriggerEnter Coin1", "Zone TriggerExit Coin1",
                                                       "Zone TriggerEnter Coin2", "Zone TriggerExit Coin2"}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhysicsFixture, HandlerDestroyingItsOwnObject) {
    auto& ground = Box("Ground", {0, 0}, {10, 1});
    auto& ball = Ball("Ball", {0, 1.5f}, 0.5f);
    Record(ground.gameObject());
    Record(ball.gameObject()).react = [&](const std::string& callback, GameObject&) {
        // The recorder writes its line before it calls the reaction, so the ball's own enter is
        // still logged. Afterwards the ball hears nothing more, but the ground still gets its
        // exit.
        if (callback == "CollisionEnter") GameObject::Destroy(ball.gameObject());
    };
    Step(60);
    EXPECT_EQ(log, (Lines_t{"Ground CollisionEnter Ball", "Ball CollisionEnter Ground",
                            "Ground CollisionExit Ball"}));
}

// One way for a touching ball to stop taking part. The flag tells whether the ball's own recorder
// gets the exit as well as the ground's.
struct LeaveCase {
    std::string name;
    std::function<void(GameObject&)> leave;
    bool leaverHearsExit;
};

class Leaving : public PhysicsFixture, public testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, EndsThePairAtOnce) {
    const auto& c = GetParam();
    Record(Box("Ground", {0, 0}, {10, 1}).gameObject());
    // The ball's bottom is at 1 - 0.5 = 0.5, level with the ground's top, so the pair forms
    // without a fall.
    auto& ball = Ball("Ball", {0, 1}, 0.5f);
    Record(ball.gameObject());
    Step(5);
    // Drops the enter and the stays so far, so the checks below see only what leaving causes.
    log.clear();
    c.leave(ball.gameObject());
    Step(); // a destroyed object leaves at the end of this frame
    Lines_t expected{"Ground CollisionExit Ball"};
    if (c.leaverHearsExit) expected.push_back("Ball CollisionExit Ground");
    EXPECT_EQ(Lines("Exit"), expected);
    EXPECT_TRUE(Lines("Enter").empty());
    log.clear();
    // An exit must come once only: later frames may not report the ended pair again.
    Step(3);
    EXPECT_TRUE(Lines("Exit").empty());
}

// In the first three cases the ball's object stays active, so its recorder hears the exit too. In
// the last two the object itself is switched off or destroyed and only the ground hears.
// Destroying the dereferenced component removes just the collider, not its object.
INSTANTIATE_TEST_SUITE_P(
    Cases, Leaving,
    testing::Values(
        LeaveCase{"ColliderDisabled",
                  [](GameObject& o) { o.GetComponent<CircleCollider2D>()->SetEnabled(false); }, true},
        LeaveCase{"ColliderDestroyed",
                  [](GameObject& o) { GameObject::Destroy(*o.GetComponent<CircleCollider2D>()); }, true},
        LeaveCase{"NoLongerSimulated",
                  [](GameObject& o) { o.GetComponent<Rigidbody2D>()->SetSimulated(false); }, true},
        LeaveCase{"ObjectDeactivated", [](GameObject& o) { o.SetActive(false); }, false},
        LeaveCase{"ObjectDestroyed", [](GameObject& o) { GameObject::Destroy(o); }, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsFixture, ReactivatedObjectEntersAgain) {
    Record(Box("Ground", {0, 0}, {10, 1}).gameObject());
    auto& ball = Ball("Ball", {0, 1}, 0.5f);
    Step(5);
    // Off and on again with no step between: the pair must still end and begin afresh instead of
    // carrying on as a stay. The ball has no recorder, so only the ground's lines appear.
    ball.gameObject().SetActive(false);
    ball.gameObject().SetActive(true);
    Step();
    std::erase_if(log, [](const std::string& line) { return line.find("Stay") != std::string::npos; });
    EXPECT_EQ(log, (Lines_t{"Ground CollisionEnter Ball", "Ground CollisionExit Ball",
                            "Ground CollisionEnter Ball"}));
}

// A ball and a ground on given layers, with one ignored pair of layers; lands says whether the
// ground still stops the ball.
struct LayerCase {
    std::string name;
    int ballLayer;
    int groundLayer;
    std::pair<int, int> ignored;
    bool lands;
};

class LayerMatrix : public PhysicsFixture, public testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrix, DecidesWhoCollides) {
    const auto& c = GetParam();
    world->IgnoreLayerCollision(c.ignored.first, c.ignored.second);
    auto& ground = Box("Ground", {0, 0}, {10, 1});
    ground.gameObject().SetLayer(c.groundLayer);
    auto& ball = Ball("Ball", {0, 2}, 0.5f);
    ball.gameObject().SetLayer(c.ballLayer);
    Record(ball.gameObject());
    Step(60);
    // A ball that lands rests at 0.5 + 0.5 = 1, above the limit of 0.9. One that passes through is
    // well below the ground after 1.2 s, so its height tells the two apart.
    EXPECT_EQ(ball.transform().position().y > 0.9f, c.lands);
    EXPECT_EQ(Lines("CollisionEnter").size(), c.lands ? 1u : 0u);
    EXPECT_TRUE(world->GetIgnoreLayerCollision(c.ignored.second, c.ignored.first)) << "symmetric";
}

// Ignoring affects just the named pair: with 8 and 10, or 8 and 8, ignored, layers 8 and 9 still
// collide. A layer can also ignore itself.
INSTANTIATE_TEST_SUITE_P(Cases, LayerMatrix,
                         testing::Values(LayerCase{"IgnoredPair", 8, 9, {8, 9}, false},
                                         LayerCase{"IgnoredPairReversed", 9, 8, {8, 9}, false},
                                         LayerCase{"OtherPairIgnored", 8, 9, {8, 10}, true},
                                         LayerCase{"OwnLayerIgnored", 8, 8, {8, 8}, false},
                                         LayerCase{"OwnLayerIgnoredOthersCollide", 8, 9, {8, 8}, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhysicsFixture, LayerAndMatrixChangesTakeEffectOnTouchingBodies) {
    auto& ground = Box("Ground", {0, 0}, {10, 1});
    ground.gameObject().SetLayer(9);
    auto& ball = Ball("Ball", {0, 1}, 0.5f);
    Step(10);
    // The ball is not on layer 8 yet, so this has no effect on it until SetLayer. The 30 steps are
    // 0.6 s, a fall of about 1.8 units from y 1, enough to get below 0.
    world->IgnoreLayerCollision(8, 9);
    ball.gameObject().SetLayer(8);
    Step(30);
    EXPECT_LT(ball.transform().position().y, 0) << "the new layer no longer meets the ground";
    ball.transform().SetPosition({0, 1.2f});
    // The ball was falling at nearly 6 units/s. Clearing that makes the rest a gentle drop of 0.2,
    // which settles at y 1 well within 30 steps.
    ball.attachedRigidbody()->SetVelocity({});
    world->IgnoreLayerCollision(8, 9, false);
    Step(30);
    EXPECT_NEAR(ball.transform().position().y, 1, 0.02f);
}

TEST_F(PhysicsFixture, FailingHandlerIsLoggedAndTheOthersStillHear) {
    LogCapture capture;
    auto& zone = Box("Zone", {0, 0}, {4, 4});
    zone.SetIsTrigger(true);
    // The line is written before the throw, so this recorder still shows up in the log. The second
    // recorder on the same zone supplies the identical second line, which proves that the dispatch
    // went on.
    Record(zone.gameObject()).react = [](const std::string&, GameObject&) {
        throw std::runtime_error("boom");
    };
    Record(zone.gameObject());
    Record(Ball("Ball", {0, 0}, 0.5f).gameObject());
    EXPECT_NO_THROW(Step());
    EXPECT_EQ(Lines("Enter"), (std::vector<std::string>{"Zone TriggerEnter Ball", "Zone TriggerEnter Ball",
                                                        "Ball TriggerEnter Zone"}));
    EXPECT_TRUE(capture.Contains("boom"));
}

TEST_F(PhysicsFixture, UnloadedSceneEndsItsPairsWithTheObjectsKept) {
    auto& ground = Box("Ground", {0, 0}, {10, 1});
    // Keeps the ground through both scene loads, so that the second load removes only the ball's
    // side of the pair.
    GameObject::DontDestroyOnLoad(ground.gameObject());
    Record(ground.gameObject());
    SceneManager::RegisterScene("Level", [this](Scene&) { Record(Ball("Ball", {0, 1}, 0.5f).gameObject()); });
    SceneManager::RegisterScene("Empty", [](Scene&) {});
    SceneManager::LoadScene("Level");
    Step(3);
    SceneManager::LoadScene("Empty");
    // No step follows the second load, so the ground's exit has to come from within LoadScene
    // itself. The ball goes with its scene and hears none.
    std::erase_if(log, [](const std::string& line) { return line.find("Stay") != std::string::npos; });
    EXPECT_EQ(log, (Lines_t{"Ground CollisionEnter Ball", "Ball CollisionEnter Ground",
                            "Ground CollisionExit Ball"}));
}

TEST_F(PhysicsFixture, ClosingAnEngineSendsNothingAndLeavesTheOtherWorld) {
    {
        // Objects made from here on belong to the inner engine, as stepping it alone produces both
        // enters. Their recorders write to the fixture's log, which outlives it, so a line sent
        // during its teardown would be seen.
        Engine inner;
        Record(Box("Ground", {0, 0}, {10, 1}).gameObject());
        Record(Ball("Ball", {0, 1}, 0.5f).gameObject());
        inner.Step(StepSeconds);
        ASSERT_EQ(Lines("Enter").size(), 2u);
        log.clear();
    }
    EXPECT_TRUE(log.empty()) << "no exits while the engine takes its scenes down";
    // The fixture read this pointer before the inner engine existed, so equality shows that the
    // outer world is current again.
    EXPECT_EQ(&PhysicsWorld::Current(), world);
}

// Two overlapping boxes with the body each one has, and whether they should report a touch.
struct PairingCase {
    std::string name;
    std::optional<RigidbodyType2D> first; // none: a collider without a body
    std::optional<RigidbodyType2D> second;
    bool trigger;
    bool touch;
};

class BodyTypePairs : public PhysicsFixture, public testing::WithParamInterface<PairingCase> {};

// Box2D's rule: at least one dynamic body (also for triggers).
TEST_P(BodyTypePairs, TouchOnlyWithADynamicBody) {
    const auto& c = GetParam();
    world->SetGravity({});
    // Boxes 1 wide at x 0 and 0.5 share the strip from 0 to 0.5, so they overlap from the start.
    // Only First has a recorder, so a touch gives one line, not two. The trigger flag goes on
    // Second.
    Record(Box("First", {0, 0}, {1, 1}, c.first).gameObject());
    Box("Second", {0.5f, 0}, {1, 1}, c.second).SetIsTrigger(c.trigger);
    Step();
    EXPECT_EQ(Lines("Enter").size(), c.touch ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyTypePairs,
    testing::Values(
        PairingCase{"DynamicStatic", RigidbodyType2D::Dynamic, std::nullopt, false, true},
        PairingCase{"DynamicKinematic", RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, false, true},
        PairingCase{"KinematicStatic", RigidbodyType2D::Kinematic, std::nullopt, false, false},
        PairingCase{"KinematicKinematic", RigidbodyType2D::Kinematic, RigidbodyType2D::Kinematic, false,
                    false},
        PairingCase{"StaticTriggerDynamic", std::nullopt, RigidbodyType2D::Dynamic, true, true},
        PairingCase{"StaticTriggerKinematic", RigidbodyType2D::Kinematic, std::nullopt, true, false},
        PairingCase{"StaticBodyStatic", RigidbodyType2D::Static, std::nullopt, false, false}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Quillane
