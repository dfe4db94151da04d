/*
 * Drives a small state machine held in _status. FadeIn and FadeOut start a clip, its end event
 * calls the matching Finished method, and that one sets the lock and status, raises its event and
 * starts the opposite fade if it was requested meanwhile. The two activated flags keep the latest
 * request, each call clearing the other's. Awake has to come first, as it finds the CanvasGroup
 * and sets the starting status.
 */
#include "ui/FadeAnimation.h"

#include "platform/gui/CanvasGroup.h"

namespace Quillane {

void FadeAnimation::Awake() {
    _target = GetComponent<CanvasGroup>();
    if (!_target) _target = gameObject().AddComponent<CanvasGroup>();
    SetLocked(true);
    _status = StatusFadeOutFinished;
    if (defaultFadeDuration <= 0.0f) return;
    // The group's opacity as the clips, each ending in its animation event.
    auto alpha = [this](float from, float to) {
        return [this, from, to](float t) {
            if (_target) _target->SetAlpha(Mathf::Lerp(from, to, t));
        };
    };
    // Clips already added under these names are kept.
    if (!HasClip("FadeIn"))
        AddClip("FadeIn", {defaultFadeDuration, alpha(0.0f, 1.0f), [this] { FadeInFinished(); }});
    if (!HasClip("FadeOut"))
        AddClip("FadeOut", {defaultFadeDuration, alpha(1.0f, 0.0f), [this] { FadeOutFinished(); }});
}

void FadeAnimation::SetLocked(bool locked) {
    if (!_target) return;
    _target->SetInteractable(!locked);
    _target->SetBlocksRaycasts(!locked);
}

// During a fade-out neither branch applies: the flag alone remembers the request until
// FadeOutFinished reads it. A panel already faded in just finishes again, without a clip.
void FadeAnimation::FadeIn() {
    _fadeInActivated = true;
    _fadeOutActivated = false;
    if (_status == StatusFadeOutFinished) {
        _status = StatusFadeIn;
        if (HasClip("FadeIn")) Play("FadeIn");
        OnFade.Invoke("fadeEvent_fadeIn", *this);
        // Without a clip nothing would ever finish the fade.
        if (!HasClip("FadeIn")) FadeInFinished();
    } else if (_status == StatusFadeInFinished) {
        FadeInFinished();
    }
}

void FadeAnimation::FadeInFinished() {
    StopAnimation();
    SetLocked(false);
    if (_target) _target->SetAlpha(1.0f);
    _fadeInActivated = false;
    _status = StatusFadeInFinished;
    OnFadeInFinished.Invoke("fadeEvent_fadeInFinished", *this);
    // Comes last because FadeOut starts its clip only once the status says the fade-in has
    // finished.
    if (_fadeOutActivated) FadeOut();
}

void FadeAnimation::FadeOut() {
    _fadeOutActivated = true;
    _fadeInActivated = false;
    // Locks even while a fade-in is still running, so a panel about to leave stops taking input at
    // once.
    SetLocked(true);
    if (_status == StatusFadeInFinished) {
        _status = StatusFadeOut;
        if (!HasClip("FadeOut"))
            FadeOutFinished();
        else
            Play("FadeOut");
        OnFade.Invoke("fadeEvent_fadeOut", *this);
    } else if (_status == StatusFadeOutFinished) {
        FadeOutFinished();
    }
}

void FadeAnimation::FadeOutFinished() {
    StopAnimation();
    SetLocked(true);
    _fadeOutActivated = false;
    _status = StatusFadeOutFinished;
    OnFadeOutFinished.Invoke("fadeEvent_fadeOutFinished", *this);
    if (_fadeInActivated) FadeIn();
}

// Without a target the lock and opacity writes do nothing.
void FadeAnimation::Kill() {
    StopAnimation();
    _target.reset();
}

} // namespace Quillane
