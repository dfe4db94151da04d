/*
 * Checks when a destroyed GameObject or Component really goes away: a request made during a frame
 * leaves the target findable until that frame ends, then the disable and destroy hooks run and
 * Refs to it turn empty. A test sets up an EngineTest first, because objects are created inside
 * the scene of its engine. It then requests the destroy, steps one frame and compares the journal
 * written by the Recorders with the expected lines. Calling Take() before the step drops the Awake
 * and OnEnable lines of the setup, so those lists start at Start. The last test covers comparing
 * and converting Refs and steps no frame.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Ref.h"

namespace Quillane::Testing {
namespace {

using Lines = std::vector<std::string>;

TEST(Destroy, ObjectStaysReachableUntilTheEndOfTheFrame) {
    EngineTest t;
    GameObject& target = GameObject::Create("target");
    Recorder& recorder = t.AddRecorder(target, "target");
    GameObject& watcher = GameObject::Create("watcher");
    Recorder& watch = t.AddRecorder(watcher, "watcher");
    bool foundAfterDestroy = false;
    // The object asks for its own destruction from inside its Update, so the rest of this frame
    // runs with the request pending.
    recorder.onUpdate = [](Recorder& self) { GameObject::Destroy(self.gameObject()); };
    // watcher was set up after target, so its Update runs second and does the lookup when the
    // destroy has already been requested.
    watch.onUpdate = [&](Recorder&) { foundAfterDestroy = GameObject::Find("target") != nullptr; };
    // The plain references must not be used once the frame has ended; a Ref can still be asked
    // whether its target exists.
    const Ref<GameObject> object(target);
    const Ref<Recorder> component(recorder);
    t.Take();

    t.Steps(1);

    EXPECT_TRUE(foundAfterDestroy);
    // target still gets its LateUpdate after the request in Update. Its OnDisable and OnDestroy
    // come last, after the LateUpdate of watcher.
    EXPECT_EQ(t.journal,
              (Lines{"target:Start", "watcher:Start", "target:Update", "watcher:Update", "target:LateUpdate",
                     "watcher:LateUpdate", "target:OnDisable", "target:OnDestroy"}));
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_EQ(GameObject::Find("target"), nullptr);
}

TEST(Destroy, ChildrenGoWithTheirParentAllDisabledBeforeAnyDestroyed) {
    EngineTest t;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    GameObject& grandchild = GameObject::Create("grandchild");
    child.transform().SetParent(&parent.transform());
    grandchild.transform().SetParent(&child.transform());
    GameObject& sibling = GameObject::Create("sibling");
    t.AddRecorder(parent, "parent");
    t.AddRecorder(child, "child");
    t.AddRecorder(grandchild, "grandchild");
    const Ref<GameObject> refs[] = {parent, child, grandchild};
    t.Take();

    GameObject::Destroy(parent);
    // The request marks the whole subtree at once, two levels down, before a frame has run.
    EXPECT_TRUE(grandchild.IsDestroyRequested());
    t.Steps(1);

    // The three OnDisable lines come before the first OnDestroy, parent first in both groups, so
    // an OnDestroy hook runs when the whole subtree is already disabled.
    EXPECT_EQ(t.journal,
              (Lines{"parent:Start", "child:Start", "grandchild:Start", "parent:Update", "child:Update",
                     "grandchild:Update", "parent:LateUpdate", "child:LateUpdate", "grandchild:LateUpdate",
                     "parent:OnDisable", "child:OnDisable", "grandchild:OnDisable", "parent:OnDestroy",
                     "child:OnDestroy", "grandchild:OnDestroy"}));
    for (const auto& ref : refs)
        EXPECT_FALSE(ref);
    // Four objects were created and three went with the parent, which leaves sibling alone.
    EXPECT_EQ(t.engine.scenes().activeScene().objects().size(), 1u);
    EXPECT_EQ(GameObject::Find("sibling"), &sibling);
}

TEST(Destroy, DestroyingAChildDetachesItFromItsParent) {
    EngineTest t;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    child.transform().SetParent(&parent.transform());
    GameObject::Destroy(child);
    t.Steps(1);
    // The count goes from 1 to 0: a parent that outlives its child must not keep the child's
    // transform in its list.
    EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST(Destroy, ComponentAloneLeavesTheObject) {
    EngineTest t;
    GameObject& object = GameObject::Create("a");
    Recorder& first = t.AddRecorder(object, "first");
    t.AddRecorder(object, "second");
    const Ref<Recorder> ref(first);
    t.Take();

    // Passing a component instead of its object limits the destroy to that component.
    GameObject::Destroy(first);
    t.Steps(1);

    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponents<Recorder>().size(), 1u);
    // first still runs its full frame, because the request is carried out at the end. second gets
    // no OnDisable, as its object stays active.
    EXPECT_EQ(t.journal,
              (Lines{"first:Start", "second:Start", "first:Update", "second:Update", "first:LateUpdate",
                     "second:LateUpdate", "first:OnDisable", "first:OnDestroy"}));
}

TEST(Destroy, TransformCannotBeDestroyedAlone) {
    EngineTest t;
    LogCapture log;
    GameObject& object = GameObject::Create("a");
    // The request is refused with a log message, and the object that owns the transform lives on.
    GameObject::Destroy(object.transform());
    t.Steps(1);
    EXPECT_TRUE(log.Contains("cannot be destroyed alone"));
    EXPECT_EQ(GameObject::Find("a"), &object);
}

TEST(Destroy, NeverWokenComponentGetsNoOnDestroy) {
    EngineTest t;
    GameObject& object = GameObject::Create("a");
    // Deactivating before the component is added keeps Awake from running. A component that never
    // woke gets no closing hooks either, so the journal stays empty.
    object.SetActive(false);
    t.AddRecorder(object, "a");
    GameObject::Destroy(object);
    t.Steps(1);
    EXPECT_TRUE(t.journal.empty());
}

TEST(Destroy, DestroyCalledTwiceDestroysOnce) {
    EngineTest t;
    GameObject& object = GameObject::Create("a");
    t.AddRecorder(object, "a");
    GameObject::Destroy(object);
    // The second request arrives while the first is still pending and must not queue another round
    // of hooks.
    GameObject::Destroy(object);
    t.Take();
    t.Steps(1);
    EXPECT_EQ(std::count(t.journal.begin(), t.journal.end(), "a:OnDestroy"), 1);
}

TEST(Destroy, OnDestroyMayDestroyOthersInTheSameFrame) {
    // Passes the destroy on to the next object from its own OnDestroy. The check on get() covers a
    // link that was never set or whose target is already gone.
    struct Chain : Component {
        Ref<GameObject> next;
        void OnDestroy() override {
            if (GameObject* object = next.get()) GameObject::Destroy(*object);
        }
    };
    EngineTest t;
    GameObject& first = GameObject::Create("first");
    GameObject& second = GameObject::Create("second");
    first.AddComponent<Chain>().next = second;
    const Ref<GameObject> secondRef(second);
    // Only first is requested here. second is requested while the destroys are being carried out,
    // and one step has to finish both, so that pass must pick up requests made while it runs.
    GameObject::Destroy(first);
    t.Steps(1);
    EXPECT_FALSE(secondRef);
}

TEST(Ref, EmptyRefsCompareEqualAndLivingRefsByTarget) {
    EngineTest t;
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    EXPECT_TRUE(Ref<GameObject>(a) == Ref<GameObject>(a));
    EXPECT_FALSE(Ref<GameObject>(a) == Ref<GameObject>(b));
    EXPECT_TRUE(Ref<GameObject>() == Ref<GameObject>(nullptr));
    // A Ref to a derived type converts to a Ref to its base and still leads to the same object.
    const Ref<Component> base = Ref<Transform>(a.transform());
    EXPECT_EQ(base.get(), &a.transform());
}

} // namespace
} // namespace Quillane::Testing
