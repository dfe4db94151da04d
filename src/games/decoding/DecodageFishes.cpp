/*
 * Restarts the fish group's entrance, doing nothing when the animator or its controller is absent.
 */
#include "games/decoding/DecodageFishes.h"

#include "platform/anim/Animator.h"

namespace Quillane {

void DecodageFishes::PlayFadeIn() {
    if (Animator* animator = _animator.get(); animator && animator->controller())
        animator->Play(_stateName, 0);
}

} // namespace Quillane
