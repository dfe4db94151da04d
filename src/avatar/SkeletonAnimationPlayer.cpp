/*
 * Drives one animator by state name and reacts when a state finishes. At most one of _looping and
 * _once is set, since starting either clears the other; Finished uses them to replay the loop or
 * go back to _before, and ignores other states.
 */
#include "avatar/SkeletonAnimationPlayer.h"

#include "platform/anim/Animator.h"

namespace Quillane {

void SkeletonAnimationPlayer::Start() {
    Animator* player = animator.get();
    if (!player) return;
    // Keeps the animator subscribed to, so OnDestroy unsubscribes from that one even if animator
    // points elsewhere by then.
    _heard = *player;
    _token = player->onStateFinished.Subscribe([this](const std::string& state) { Finished(state); });
}

void SkeletonAnimationPlayer::OnDestroy() {
    if (Animator* player = _heard.get()) player->onStateFinished.Unsubscribe(_token);
}

void SkeletonAnimationPlayer::PlayOnce(std::string_view state) {
    Animator* player = animator.get();
    if (!player) return;
    _looping.clear();
    // Read before Play, which changes the current state.
    _before = player->GetCurrentStateInfo().name;
    _once = state;
    player->Play(state);
}

void SkeletonAnimationPlayer::PlayLoop(std::string_view state) {
    Animator* player = animator.get();
    if (!player) return;
    _once.clear();
    _looping = state;
    player->Play(state);
}

void SkeletonAnimationPlayer::SetTimeScale(float scale) {
    if (Animator* player = animator.get()) player->SetSpeed(scale);
}

void SkeletonAnimationPlayer::Finished(const std::string& state) {
    Animator* player = animator.get();
    if (!player) return;
    if (!_looping.empty() && state == _looping) {
        player->Play(_looping);
    } else if (!_once.empty() && state == _once) {
        _once.clear();
        // If the state was already current when PlayOnce was called, there is nothing to go back
        // to.
        if (!_before.empty() && _before != state) player->Play(_before);
    }
}

} // namespace Quillane
