/*
 * Keeps one random wait running at a time; when it ends, the eye animator gets the trigger, if it
 * still exists.
 */
#include "avatar/QuillaneEyes.h"

#include "platform/anim/Animator.h"
#include "progression/Random.h"

namespace Quillane {

void QuillaneEyes::Wait(EyesStateRandomDuration duration, const char* trigger) {
    StopAllTasks();
    Invoke(Random::Range(duration.min, duration.max), [this, trigger] {
        if (Animator* eyes = animator.get()) eyes->SetTrigger(trigger);
    });
}

} // namespace Quillane
