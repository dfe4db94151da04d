#include "games/memory/MemoryCardFront.h"

#include "platform/anim/Animator.h"

namespace Quillane {

void MemoryCardFront::Awake() {
    if (Animator* animator = _animator.get()) {
        Ref<MemoryCardFront> self(*this);
        animator->onStateFinished.Subscribe([self](const std::string& state) {
            if (self && state == CrunchState) self->AnimationEnded.Invoke();
        });
    }
}

void MemoryCardFront::Crunch() {
    Animator* animator = _animator.get();
    if (animator && animator->controller()) {
        animator->SetTrigger(_trigger);
    } else {
        // Without its animation the card still has to say it is done, or the round would wait forever.
        _endWithoutAnimator = true;
    }
}

void MemoryCardFront::ResetLook() {
    _endWithoutAnimator = false;
    if (Animator* animator = _animator.get(); animator && animator->controller()) {
        animator->ResetTrigger(_trigger);
        animator->Play(IdleState);
    }
}

void MemoryCardFront::Update() {
    if (!_endWithoutAnimator) return;
    _endWithoutAnimator = false;
    AnimationEnded.Invoke();
}

} // namespace Quillane
