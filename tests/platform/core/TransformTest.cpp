/*
 * Checks how transforms combine through their parents, convert between world and local space,
 * change parents and keep their order among siblings. Most tests start from Hierarchy, whose
 * parent is moved, turned by 90 degrees and doubled in size, so that a wrong order of these
 * operations changes the result. Expected values are small enough to work out by hand. Refused
 * parenting is checked through the unchanged parent and the captured log.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"

namespace Quillane {
namespace {

// Turning by 90 degrees in floats leaves tiny remainders where zero is expected, so exact
// comparison would fail.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct Hierarchy {
    // Members are initialized in the order they are declared, so the engine exists before the
    // objects are created. The references below do not own them.
    Engine engine;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    Hierarchy() {
        parent.transform().SetLocalPosition({10, 0, 1});
        parent.transform().SetLocalRotation(90);
        parent.transform().SetLocalScale({2, 2, 1});
        child.transform().SetParent(&parent.transform(), false);
        child.transform().SetLocalPosition({1, 0, 0});
    }
};

TEST(Transform, WorldPositionComposesTheParents) {
    Hierarchy h;
    // (1,0) scaled by 2 is (2,0), turned 90 degrees is (0,2), moved by (10,0).
    ExpectNear(h.child.transform().position(), {10, 2, 1});
    EXPECT_FLOAT_EQ(h.child.transform().rotation(), 90);
    ExpectNear(h.child.transform().lossyScale(), {2, 2, 1});
}

TEST(Transform, WorldToLocalUndoesLocalToWorld) {
    Hierarchy h;
    const Transform& t = h.child.transform();
    for (Vector3 point : {Vector3{0, 0, 0}, Vector3{3, -2, 0}, Vector3{-1.5f, 4, 2}}) {
        // For example (3,-2,0) is (4,-2,0) in the parent, doubled (8,-4,0), turned (4,8,0) and
        // moved (14,8,1); the way back must undo these steps in reverse.
        ExpectNear(t.WorldToLocal(t.LocalToWorld(point)), point);
    }
}

TEST(Transform, SetPositionIsInWorldSpace) {
    Hierarchy h;
    h.child.transform().SetPosition({10, 4, 1});
    // Worked backwards: minus the parent's position leaves (0,4,0), turned back it is (4,0,0), and
    // halved it is (2,0,0).
    ExpectNear(h.child.transform().localPosition(), {2, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPlacementUnlessAskedNot) {
    Hierarchy h;
    GameObject& other = GameObject::Create("other");
    other.transform().SetLocalPosition({-5, 0, 0});
    // To stay in place under a parent at (-5,0,0), the child's local position has to become
    // (15,2,1), and it takes over the rotation and scale it had from its old parent.
    h.child.transform().SetParent(&other.transform());
    ExpectNear(h.child.transform().position(), {10, 2, 1});
    EXPECT_FLOAT_EQ(h.child.transform().rotation(), 90);
    ExpectNear(h.child.transform().lossyScale(), {2, 2, 1});

    h.child.transform().SetParent(nullptr, false);
    ExpectNear(h.child.transform().position(), h.child.transform().localPosition());
}

TEST(Transform, ParentingUnderADescendantIsRefused) {
    Hierarchy h;
    LogCapture log;
    // This would close a loop, and a walk up the parents would never end. An object as its own
    // parent, tried next, is the shortest such loop.
    h.parent.transform().SetParent(&h.child.transform());
    EXPECT_EQ(h.parent.transform().parent(), nullptr);
    h.parent.transform().SetParent(&h.parent.transform());
    EXPECT_EQ(h.parent.transform().parent(), nullptr);
    EXPECT_TRUE(log.Contains("cannot be parented"));
}

TEST(Transform, SiblingOrderAndFind) {
    Engine engine;
    GameObject& root = GameObject::Create("root");
    for (const char* name : {"a", "b", "c"})
        GameObject::Create(name).transform().SetParent(&root.transform());
    GameObject::Create("deep").transform().SetParent(root.transform().Find("b"));
    Transform& c = *root.transform().Find("c");
    // The order a, b, c becomes c, a, b here, and c, b, a once "a" is moved to the end.
    c.SetSiblingIndex(0);
    EXPECT_EQ(root.transform().GetChild(0).name(), "c");
    EXPECT_EQ(root.transform().GetChild(1).name(), "a");
    root.transform().GetChild(1).SetAsLastSibling();
    EXPECT_EQ(root.transform().GetChild(2).name(), "a");
    EXPECT_EQ(root.transform().Find("b/deep")->name(), "deep");
    // Each part of the path names a direct child of the one before, so "deep" is not found under
    // "a".
    EXPECT_EQ(root.transform().Find("a/deep"), nullptr);
}

TEST(Transform, RootSiblingOrderFollowsTheScene) {
    Engine engine;
    GameObject& first = GameObject::Create("first");
    GameObject& second = GameObject::Create("second");
    // A root has no parent to hold its order; its index is its place in the scene's list of roots.
    second.transform().SetSiblingIndex(0);
    EXPECT_EQ(second.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(first.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(first.scene().rootObjects().front(), &second);
}

} // namespace
} // namespace Quillane
