/*
 * Starts the crow's flight by setting one animator trigger; without an animator nothing happens.
 */
#include "avatar/FlyingQuillane.h"

#include "platform/anim/Animator.h"

namespace Quillane {

void FlyingQuillane::StartToFly() {
    if (Animator* wings = animator.get()) wings->SetTrigger(FlapTrigger);
}

} // namespace Quillane
