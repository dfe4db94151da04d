/*
 * Binds event names used in animation clips to methods of the avatar's components. Each binding
 * goes through On, which registers a handler under a name and a component type; when the event
 * fires, the handler passes the string, int or float it carries, or nothing, to one method. The
 * names must match the authored clips exactly.
 */
#include "avatar/RegisterAvatarAnimationEvents.h"

#include "avatar/ActionAnimationEvents.h"
#include "avatar/AudioAnimationEvents.h"
#include "avatar/AvatarAnimationEvents.h"
#include "avatar/AvatarFaceAnim.h"
#include "avatar/FlyingQuillane.h"
#include "avatar/ObjectsAnimationEvents.h"
#include "avatar/QuillaneEyes.h"
#include "avatar/SkeletonAnimationPlayer.h"
#include "platform/anim/AnimationRegistries.h"

namespace Quillane {

namespace {

// T cannot be deduced from the arguments, so each call names the component type, and the generic
// lambda's auto& then becomes T&.
template <class T, class F> void On(const char* name, F call) {
    AnimationEventRegistry::Register<T>(
        name, [call](T& component, const AnimationEvent& event) { call(component, event); });
}

} // namespace

void RegisterAvatarAnimationEvents() {
    using E = const AnimationEvent&;
    On<AvatarAnimationEvents>("PlayAvatarAnimation",
                              [](auto& c, E e) { c.PlayAvatarAnimation(e.stringParameter); });
    On<AudioAnimationEvents>("PlayAudiosource", [](auto& c, E e) { c.PlayAudiosource(e.intParameter); });
    On<ObjectsAnimationEvents>("EnableObject", [](auto& c, E e) { c.EnableObject(e.intParameter); });
    On<ObjectsAnimationEvents>("DisableObject", [](auto& c, E e) { c.DisableObject(e.intParameter); });
    On<ActionAnimationEvents>("PlayEvent", [](auto& c, E) { c.PlayEvent(); });
    On<SkeletonAnimationPlayer>("PlayOnce", [](auto& c, E e) { c.PlayOnce(e.stringParameter); });
    On<SkeletonAnimationPlayer>("PlayLoop", [](auto& c, E e) { c.PlayLoop(e.stringParameter); });
    On<SkeletonAnimationPlayer>("SetTimeScale", [](auto& c, E e) { c.SetTimeScale(e.floatParameter); });
    On<FlyingQuillane>("StartToFly", [](auto& c, E) { c.StartToFly(); });
    // The two eye events cross over: opened starts the wait that ends in closing, closed the wait
    // that ends in opening, which keeps the blink going.
    On<QuillaneEyes>("OnEyesOpened", [](auto& c, E) { c.StartOpenedTimer(); });
    On<QuillaneEyes>("OnEyesClosed", [](auto& c, E) { c.StartClosedTimer(); });
    AvatarFaceAnim::RegisterAnimatedFloats();
}

} // namespace Quillane
