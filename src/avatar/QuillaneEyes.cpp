#include "avatar/QuillaneEyes.h"

#include "platform/anim/AnimationRegistries.h"
#include "platform/anim/Animator.h"
#include "progression/Random.h"

namespace Quillane {

void QuillaneEyes::RegisterEvents() {
    AnimationEventRegistry::Register<QuillaneEyes>(
        "OnEyesOpened", [](QuillaneEyes& eyes, const AnimationEvent&) { eyes.StartOpenedTimer(); });
    AnimationEventRegistry::Register<QuillaneEyes>(
        "OnEyesClosed", [](QuillaneEyes& eyes, const AnimationEvent&) { eyes.StartClosedTimer(); });
}

void QuillaneEyes::Wait(EyesStateRandomDuration duration, const char* trigger) {
    StopAllTasks();
    Invoke(Random::Range(duration.min, duration.max), [this, trigger] {
        if (Animator* eyes = animator.get()) eyes->SetTrigger(trigger);
    });
}

} // namespace Quillane
