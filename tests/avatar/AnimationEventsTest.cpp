// The events authored animations send, through the registry as an animator dispatches them: the
// avatar playing a state, objects shown and hidden by index (an index outside the list changes
// nothing), a scene's moment, a skeleton's animation once and at another speed.

#include "AvatarFixture.h"

#include "avatar/ActionAnimationEvents.h"
#include "avatar/AvatarAnimationEvents.h"
#include "avatar/ObjectsAnimationEvents.h"
#include "avatar/RegisterAvatarAnimationEvents.h"
#include "avatar/SkeletonAnimationPlayer.h"
#include "platform/anim/AnimationRegistries.h"

namespace Quillane {
namespace {

class AnimationEventsTest : public AvatarFixture {
protected:
    void SetUp() override {
        AvatarFixture::SetUp();
        // Dispatch finds its handlers by name in the registry, so they must be registered before a
        // test sends anything.
        RegisterAvatarAnimationEvents();
    }
    // The defaults let a test pass just what its event reads: text for a state, index for an
    // object, value for a speed. The event takes value before index, the reverse of the parameter
    // order here. The result is what Dispatch returns.
    static int Send(GameObject& object, const char* name, std::string text = {}, int index = 0,
                    float value = 0) {
        return AnimationEventRegistry::Dispatch(object, name,
                                                AnimationEvent{0, name, std::move(text), value, index});
    }
};

TEST_F(AnimationEventsTest, AnAnimationMakesTheCurrentAvatarPlayAState) {
    GameObject& early = GameObject::Create("House");
    early.AddComponent<AvatarAnimationEvents>();
    // The 1 shows that the event reached the component, although there was no avatar to play the
    // state.
    EXPECT_EQ(Send(early, "PlayAvatarAnimation", "Coucou"), 1); // no avatar yet: nothing happens
    // With physics off the avatar can play a state after 0.1 s; the queue tests, with default
    // settings, first wait for it to settle.
    Open({.enablePhysics = false});
    Run(0.1);
    GameObject& house = GameObject::Create("House");
    house.AddComponent<AvatarAnimationEvents>();
    Send(house, "PlayAvatarAnimation", "Coucou");
    EXPECT_TRUE(InState(AvatarAnimHandler::Hello));
}

TEST_F(AnimationEventsTest, ObjectsAreShownAndHiddenByIndexAndAMomentIsTold) {
    GameObject& scene = GameObject::Create("Scene");
    auto& objects = scene.AddComponent<ObjectsAnimationEvents>();
    GameObject& star = GameObject::Create("Star");
    star.SetActive(false);
    objects.objects = {Ref<GameObject>(star)};
    Send(scene, "EnableObject", {}, 0);
    EXPECT_TRUE(star.activeSelf());
    // The list holds one object, so index 3 is outside it and the star must stay as it was.
    Send(scene, "DisableObject", {}, 3);
    EXPECT_TRUE(star.activeSelf());
    Send(scene, "DisableObject", {}, 0);
    EXPECT_FALSE(star.activeSelf());
    int moments = 0;
    scene.AddComponent<ActionAnimationEvents>().onEvent.Subscribe([&] { ++moments; });
    Send(scene, "PlayEvent");
    EXPECT_EQ(moments, 1);
}

TEST_F(AnimationEventsTest, ASkeletonAnimationPlaysOnceThenBackAndAtAnotherSpeed) {
    Open({.enablePhysics = false});
    Run(0.1);
    auto& player = avatar().gameObject().AddComponent<SkeletonAnimationPlayer>();
    player.animator = avatar().animator;
    // Three frames at 60 per second, giving the newly added player time to start before events
    // reach it.
    Run(0.05);
    // The speed travels in the value, 2; the 0 before it only fills the index.
    Send(avatar().gameObject(), "SetTimeScale", {}, 0, 2);
    EXPECT_FLOAT_EQ(animator().speed(), 2);
    Send(avatar().gameObject(), "PlayOnce", AvatarAnimHandler::Yuck);
    EXPECT_TRUE(InState(AvatarAnimHandler::Yuck));
    // Nothing asks for Idle here: the player itself must go back after one play, within 2 s at the
    // doubled speed.
    ASSERT_TRUE(RunUntil([&] { return InState(AvatarAnimHandler::Idle); }, 2));
}

} // namespace
} // namespace Quillane
