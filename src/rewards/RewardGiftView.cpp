/*
 * Drives the gift box through timed steps and frame-by-frame movement. StartOpening launches a
 * coroutine that reveals the box and plays "Open"; that animation's events then call back into the
 * sound, confetti and MoveDown methods. MoveDown only raises a flag, and Update does the gliding,
 * finally swapping the box for the small icon. Both phases share the one `tween` value, so only
 * one of the two flags should be set at a time.
 */
#include "rewards/RewardGiftView.h"

#include "games/framework/SquashBump.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/Image.h"
#include "rewards/ConfettiParticles.h"
#include "rewards/DownIcon.h"
#include "ui/Ease.h"

#include <algorithm>

namespace Quillane {

void RewardGiftView::Reset() {
    transform().SetLocalPosition(origin);
    if (Animator* animator = activeGiftAnimator.get()) {
        animator->Play("Off");
        animator->gameObject().SetActive(false);
    }
    if (DownIcon* icon = downIcon.get()) icon->Reset();
}

void RewardGiftView::SetPiece(const Texture& picture) {
    // An empty picture leaves both images as they were.
    if (!picture) return;
    if (Image* inside = animObjectSpriteRenderer.get()) inside->SetSprite(picture);
    if (DownIcon* icon = downIcon.get())
        if (Image* small = icon->unlockedObjectSpriteRenderer.get()) small->SetSprite(picture);
}

void RewardGiftView::StartOpening() {
    // A second call restarts the sequence, so two Opening tasks never run side by side and play
    // "Open" twice.
    StopAllTasks();
    StartTask(Opening());
}

Task RewardGiftView::Opening() {
    co_await WaitSeconds{AppearDelay};
    if (Animator* animator = activeGiftAnimator.get()) {
        GameObject& box = animator->gameObject();
        box.SetActive(true);
        // Undoes whatever offset or scale an earlier animation left on the box, before the bump
        // starts from it.
        box.transform().SetLocalPosition(Vector3::zero);
        box.transform().SetLocalScale(Vector3::one);
    }
    if (SquashBump* bump = activeGiftBump.get()) bump->Bump();
    co_await WaitSeconds{OpenDelay};
    if (Animator* animator = activeGiftAnimator.get()) animator->Play("Open");
    // Counts from 1 down to 0 at ToCenterSpeed 2, which takes half a second.
    tween = 1;
    tweenToCenter = true;
}

void RewardGiftView::MoveDown() {
    tween = 0;
    // Ends the countdown if it is still running; otherwise Update would lower `tween` in the same
    // frame in which it raises it.
    tweenToCenter = false;
    tweenToDownPosition = true;
}

void RewardGiftView::PlayConfetti() {
    if (ConfettiParticles* burst = confetti.get()) burst->Play();
}

void RewardGiftView::PlayClip(const std::shared_ptr<const AudioClip>& clip) {
    if (AudioSource* source = audio.get(); source && clip) source->PlayOneShot(clip);
}

void RewardGiftView::PlayBumpSound() {
    PlayClip(bumpSound);
}

void RewardGiftView::PlayChargeSound() {
    PlayClip(chargeSound);
}

void RewardGiftView::PlayOpenSound() {
    PlayClip(openSound);
}

void RewardGiftView::Update() {
    const float dt = Time::deltaTime();
    if (tweenToCenter) {
        // The box is already at the centre: this only counts down.
        tween = std::max(0.0f, tween - ToCenterSpeed * dt);
        if (tween <= 0) tweenToCenter = false;
    }
    if (!tweenToDownPosition) return;
    tween = std::min(1.0f, tween + ToDownSpeed * dt);
    // The place is worked out afresh from origin each frame, so errors do not add up and a `tween`
    // of 1 lands on the icon's spot. At speed 4.5 the glide takes about 0.22 seconds. Without an
    // icon the view stays put, but the box is still hidden at the end.
    if (const DownIcon* icon = downIcon.get())
        transform().SetLocalPosition(origin +
                                     (icon->downObjectPosition.position - origin) * EaseInOutQuad(tween));
    if (tween < 1) return;
    tweenToDownPosition = false;
    if (Animator* animator = activeGiftAnimator.get()) animator->gameObject().SetActive(false);
    if (DownIcon* icon = downIcon.get()) icon->Show();
}

// Halts everything where it stands: the box is recentred within the view, but the view itself
// keeps its position until Reset.
void RewardGiftView::StopAllAnimations() {
    StopAllTasks();
    if (Animator* animator = activeGiftAnimator.get()) {
        animator->Rebind();
        if (animator->gameObject().activeInHierarchy()) animator->Play("OFF");
        animator->transform().SetLocalPosition(Vector3::zero);
    }
    if (SquashBump* bump = activeGiftBump.get()) bump->StopBumps();
    tweenToCenter = false;
    tweenToDownPosition = false;
}

} // namespace Quillane
