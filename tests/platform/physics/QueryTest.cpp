/*
 * Checks the world's spatial queries: points, circles and rays against colliders, filtered by
 * layer mask, depth and trigger flag, plus shape bounds and layer names. One group queries a fixed
 * scene of four colliders and compares names, so the order of the results counts as well as their
 * content. Another changes a collider's transform or shape and then queries without a further
 * step, so the answer must reflect the current state and not that of the last step.
 */
#include "PhysicsFixture.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"

namespace Quillane {
namespace {

using Names = std::vector<std::string>;

// Keeps the order of the query, so comparing the names also checks the sorting.
Names NamesOf(const std::vector<Collider2D*>& colliders) {
    Names names;
    for (const Collider2D* c : colliders)
        names.push_back(c->gameObject().name());
    return names;
}

// A at the origin (2 × 2, Default, z 0), B a circle overlapping it (layer 8, nearer: z −1), C a
// trigger over both on "Ignore Raycast" (z 1), D far away.
class Scene4 : public PhysicsFixture {
protected:
    // None of the four has a body, so nothing moves. The tests on this scene never step it:
    // queries must find colliders as soon as they are made.
    Scene4() {
        Box("A", {0, 0, 0}, {2, 2});
        Ball("B", {0.5f, 0, -1}, 1, std::nullopt).gameObject().SetLayer(8);
        auto& c = Box("C", {0, 0, 1}, {2, 2});
        c.SetIsTrigger(true);
        c.gameObject().SetLayer(LayerMask::IgnoreRaycastLayer);
        Box("D", {5, 5}, {1, 1});
    }
};

// The names in found are in the expected order, nearest z first.
struct PointCase {
    std::string name;
    Vector2 point;
    unsigned mask;
    Names found;
};

class OverlapPointMasks : public Scene4, public testing::WithParamInterface<PointCase> {};

TEST_P(OverlapPointMasks, FindsByLayerNearestFirst) {
    const auto& c = GetParam();
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll(c.point, c.mask)), c.found);
    // The single-result query must agree with the head of the full list, and return null when the
    // list is empty.
    Collider2D* first = Physics2D::OverlapPoint(c.point, c.mask);
    EXPECT_EQ(first ? first->gameObject().name() : "", c.found.empty() ? "" : c.found.front());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapPointMasks,
    testing::Values(
        PointCase{"DefaultLayersSkipIgnoreRaycast", {0, 0}, Physics2D::DefaultRaycastLayers, {"B", "A"}},
        PointCase{"Everything", {0, 0}, LayerMask::Everything, {"B", "A", "C"}},
        PointCase{"DefaultOnly", {0, 0}, LayerMask::GetMask({"Default"}), {"A"}},
        PointCase{"Layer8Only", {0, 0}, 1u << 8, {"B"}},
        PointCase{"IgnoreRaycastByName", {0, 0}, LayerMask::GetMask({"Ignore Raycast"}), {"C"}},
        PointCase{"NoLayer", {0, 0}, 0, {}},
        PointCase{"OnlyTheCircleReaches", {1.3f, 0}, LayerMask::Everything, {"B"}},
        PointCase{"FarBox", {5.4f, 4.6f}, LayerMask::Everything, {"D"}},
        PointCase{"Nothing", {3, 3}, LayerMask::Everything, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Scene4, DepthRangeAndTriggersCanBeLeftOut) {
    // The depth range -0.5 to 0.5 keeps A at z 0 and drops B at -1 and C at 1, although the mask
    // lets them through.
    EXPECT_EQ(NamesOf(world->OverlapPointAll({0, 0}, LayerMask::Everything, -0.5f, 0.5f)), (Names{"A"}));
    world->SetQueriesHitTriggers(false);
    EXPECT_EQ(NamesOf(world->OverlapPointAll({0, 0}, LayerMask::Everything)), (Names{"B", "A"}));
}

struct CircleCase {
    std::string name;
    Vector2 center;
    float radius;
    Names found;
};

class OverlapCircleCases : public Scene4, public testing::WithParamInterface<CircleCase> {};

// No mask is passed, and C is missing from the expected results: the default leaves out the
// "Ignore Raycast" layer.
TEST_P(OverlapCircleCases, FindsWhatTheCircleTouches) {
    const auto& c = GetParam();
    EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll(c.center, c.radius)), c.found);
}

// From (3, 0) B's edge at x 1.5 is 1.5 away and A's side at x 1 is 2 away, so radius 1.6 reaches
// only B and 2.1 both. D's corner (4.5, 4.5) is about 0.71 from (4, 4), within 0.8.
INSTANTIATE_TEST_SUITE_P(Cases, OverlapCircleCases,
                         testing::Values(CircleCase{"TooSmall", {3, 0}, 0.5f, {}},
                                         CircleCase{"ReachesTheCircle", {3, 0}, 1.6f, {"B"}},
                                         CircleCase{"ReachesBoth", {3, 0}, 2.1f, {"B", "A"}},
                                         CircleCase{"CornerOfD", {4, 4}, 0.8f, {"D"}}),
                         [](const auto& info) { return info.param.name; });

// An empty hit means a miss; hitDistance and normal are then not looked at.
struct RayCase {
    std::string name;
    Vector2 origin;
    Vector2 direction;
    float distance;
    unsigned mask;
    std::string hit;
    float hitDistance;
    Vector2 normal;
};

class Rays : public Scene4, public testing::WithParamInterface<RayCase> {};

TEST_P(Rays, MeetTheFirstCollider) {
    const auto& c = GetParam();
    const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
    ASSERT_EQ(hit ? hit.collider->gameObject().name() : "", c.hit);
    if (!hit) return;
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
}

// A's left side is at x -1, 4 from the origin of the ray, and B's edge at -0.5 is 4.5 away. The
// direction {2, 0} still gives 4.5, so distances are in world units and not multiples of the
// direction. A ray that starts inside reports distance 0 and a normal against its direction, and B
// comes before A there.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rays,
    testing::Values(
        RayCase{"BoxFirst", {-5, 0}, {1, 0}, 100, Physics2D::DefaultRaycastLayers, "A", 4, {-1, 0}},
        RayCase{"MaskedToTheCircle", {-5, 0}, {2, 0}, 100, 1u << 8, "B", 4.5f, {-1, 0}},
        RayCase{"FromAbove", {0.5f, 10}, {0, -1}, 100, 1u << 8, "B", 9, {0, 1}},
        RayCase{"TooShort", {-5, 0}, {1, 0}, 3, Physics2D::DefaultRaycastLayers, "", 0, {}},
        RayCase{"Away", {-5, 0}, {-1, 0}, 100, Physics2D::DefaultRaycastLayers, "", 0, {}},
        RayCase{"NoDirection", {-5, 0}, {0, 0}, 100, Physics2D::DefaultRaycastLayers, "", 0, {}},
        RayCase{"StartsInside", {0, 0}, {0, 1}, 100, Physics2D::DefaultRaycastLayers, "B", 0, {0, -1}}),
    [](const auto& info) { return info.param.name; });

// Points that must hit or miss the collider that make builds in the given fixture.
struct ShapeCase {
    std::string name;
    std::function<Collider2D&(PhysicsFixture&)> make;
    std::vector<Vector2> inside;
    std::vector<Vector2> outside;
};

class ShapeFollowsTransform : public PhysicsFixture, public testing::WithParamInterface<ShapeCase> {};

// A unit box at the origin, changed by code after it joined the world.
Collider2D& ChangedBox(PhysicsFixture& f, const std::function<void(BoxCollider2D&)>& change) {
    auto& box = f.Box("Shape", {0, 0}, {1, 1});
    // The step comes before the change on purpose: the shape is already in the world and has to be
    // brought up to date.
    f.engine.Step(0.02);
    change(box);
    return box;
}

TEST_P(ShapeFollowsTransform, QueriesSeeTheShapeAsItIsNow) {
    const auto& c = GetParam();
    Collider2D& collider = c.make(*this);
    // Asks both the world and the collider itself, as the two must agree about each point.
    for (Vector2 p : c.inside) {
        EXPECT_EQ(world->OverlapPoint(p), &collider) << p.x << ", " << p.y;
        EXPECT_TRUE(collider.OverlapPoint(p)) << p.x << ", " << p.y;
    }
    for (Vector2 p : c.outside) {
        EXPECT_EQ(world->OverlapPoint(p), nullptr) << p.x << ", " << p.y;
        EXPECT_FALSE(collider.OverlapPoint(p)) << p.x << ", " << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeFollowsTransform,
    testing::Values(
        ShapeCase{"Moved",
                  [](PhysicsFixture& f) -> Collider2D& {
                      return ChangedBox(f, [](BoxCollider2D& b) { b.transform().SetPosition({3, 0}); });
                  },
                  {{3, 0}, {3.4f, 0.4f}},
                  {{0, 0}}},
        ShapeCase{"Scaled",
                  [](PhysicsFixture& f) -> Collider2D& {
                      // Half the side becomes 0.5 × 3 = 1.5, so 1.4 is inside and 1.6 outside.
                      return ChangedBox(f, [](BoxCollider2D& b) { b.transform().SetLocalScale({3, 3, 1}); });
                  },
                  {{1.2f, 0}, {-1.4f, 1.4f}},
                  {{1.6f, 0}}},
        ShapeCase{"MirroredScale",
                  [](PhysicsFixture& f) -> Collider2D& {
                      // A negative scale mirrors but must not empty the shape: the half width is 1
                      // and the half height stays 0.5.
                      return ChangedBox(f, [](BoxCollider2D& b) { b.transform().SetLocalScale({-2, 1, 1}); });
                  },
                  {{0.9f, 0}, {-0.9f, 0.4f}},
                  {{1.1f, 0}, {0, 0.6f}}},
        ShapeCase{"ScaledToZero",
                  [](PhysicsFixture& f) -> Collider2D& {
                      return ChangedBox(f, [](BoxCollider2D& b) { b.transform().SetLocalScale({0, 0, 1}); });
                  },
                  {},
                  {{0, 0}}},
        ShapeCase{"Rotated",
                  [](PhysicsFixture& f) -> Collider2D& {
                      // The corners now point along the axes and reach about 0.71, so 0.65 is
                      // inside. (0.4, 0.4) is about 0.57 out along the diagonal, beyond the side
                      // at 0.5.
                      return ChangedBox(f, [](BoxCollider2D& b) { b.transform().SetRotation(45); });
                  },
                  {{0.65f, 0}, {0, -0.65f}},
                  {{0.4f, 0.4f}}},
        ShapeCase{"SizeAndOffset",
                  [](PhysicsFixture& f) -> Collider2D& {
                      return ChangedBox(f, [](BoxCollider2D& b) {
                          b.SetSize({1, 3});
                          b.SetOffset({1, 0});
                      });
                  },
                  {{1, 1.4f}, {0.6f, -1.4f}},
                  {{0, 0}}},
        ShapeCase{"UnderATurnedParent",
                  [](PhysicsFixture& f) -> Collider2D& {
                      GameObject& parent = f.Object("Parent", {0, 0});
                      auto& box = f.Box("Shape", {2, 0}, {1, 1});
                      box.transform().SetParent(&parent.transform());
                      f.engine.Step(0.02);
                      // Only the parent turns, and the child box is carried from (2, 0) to (0, 2).
                      parent.transform().SetRotation(90);
                      return box;
                  },
                  {{0, 2}},
                  {{2, 0}}},
        ShapeCase{"ConcavePolygon",
                  [](PhysicsFixture&) -> Collider2D& {
                      auto& polygon = GameObject::Create("L").AddComponent<PolygonCollider2D>();
                      // The notch of the L is x and y from 1 to 2. The outside point (1.5, 1.5)
                      // lies in it and would be hit if the outline were filled out to its convex
                      // hull.
                      polygon.SetPoints({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}); // clockwise
                      return polygon;
                  },
                  {{0.5f, 1.5f}, {1.5f, 0.5f}, {0.5f, 0.5f}},
                  {{1.5f, 1.5f}, {2.5f, 0.5f}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsFixture, BoundsAreTheShapesBox) {
    auto& box = Box("Box", {1, 2}, {2, 4});
    // The rectangle's x and y are its lower corner, not its centre: (1 - 1, 2 - 2) = (0, 0).
    const Rect b = box.bounds();
    EXPECT_NEAR(b.x, 0, 1e-4f);
    EXPECT_NEAR(b.y, 0, 1e-4f);
    EXPECT_NEAR(b.width, 2, 1e-4f);
    EXPECT_NEAR(b.height, 4, 1e-4f);
}

TEST_F(PhysicsFixture, LayerNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    LayerMask::SetLayerName(12, "Pea");
    // The unknown name adds no bit to the mask, even though NameToLayer gives -1 for it.
    EXPECT_EQ(LayerMask::GetMask({"Pea", "Water", "Nope"}), (1u << 12) | (1u << 4));
    EXPECT_EQ(LayerMask::LayerToName(12), "Pea");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The names are set through a static function, not on the fixture, so layer 12 is unnamed
    // again before other tests run.
    LayerMask::SetLayerName(12, "");
}

} // namespace
} // namespace Quillane
