/*
 * Runs a first-in, first-out queue of animator states and pairs some of them with a delayed voice
 * line. A request starts at once when nothing is playing; after that, the animator's exit report
 * for the current state pulls the next one. Interrupting empties the queue and moves the play
 * counter on, so older reports are ignored. New states are refused while floating, which makes the
 * order of steps in the drag and drop methods matter.
 */
#include "avatar/AvatarAnimHandler.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "progression/Random.h"

namespace Quillane {

void AvatarAnimHandler::PlayAnimation(std::string_view state) {
    if (IsFloating) return;
    queue.emplace_back(state);
    if (!playing) NextInQueue();
}

void AvatarAnimHandler::NextInQueue() {
    if (IsFloating) queue.clear();
    Animator* player = animator.get();
    if (queue.empty() || !player) {
        queue.clear();
        playing = false;
        return;
    }
    const std::string state = std::move(queue.front());
    queue.pop_front();
    player->Play(state);
    // Each start gets its own number, which the exit callback captures. If play 4 is interrupted
    // the counter becomes 5, so a late report from play 4 no longer matches and cannot advance the
    // queue.
    const std::uint64_t play = ++_play;
    player->NotifyOnExit(state, [self = Ref<AvatarAnimHandler>(*this), play] {
        if (self && self->_play == play) self->NextInQueue();
    });
    playing = true;
    boredProgress = 0;
}

void AvatarAnimHandler::InterruptAnimationQueue() {
    queue.clear();
    playing = false;
    ++_play;
}

void AvatarAnimHandler::PlayAnimationInstantly(std::string_view state) {
    InterruptAnimationQueue();
    PlayAnimation(state);
}

void AvatarAnimHandler::PlaySound(Clip clip, float delay) {
    // An empty clip returns before the tasks are stopped, so a line already waiting is still
    // spoken.
    if (!clip) return;
    // One line at a time: a new one replaces the one still waiting.
    StopAllTasks();
    Invoke(delay, [this, clip = std::move(clip)] {
        if (AudioSource* source = audioSource.get()) {
            source->SetClip(clip);
            source->Play();
        }
    });
}

// The sound is not tied to the queue: its delay counts from this call, even when the state has to
// wait its turn or is refused because the avatar floats.
void AvatarAnimHandler::PlayAnimationWithSound(std::string_view state, Clip clip, float delay) {
    PlayAnimation(state);
    PlaySound(std::move(clip), delay);
}

void AvatarAnimHandler::PlayAnimationWithSound(std::string_view state, const Clips& clips, float delay) {
    PlayAnimationWithSound(state, Pick(clips), delay);
}

void AvatarAnimHandler::SayWithAnimation(const Clips& lines) {
    PlayAnimationWithSound(Talk, lines, VoiceDelay);
}

AvatarAnimHandler::Clip AvatarAnimHandler::Pick(const Clips& clips) {
    if (clips.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: with three clips the index is 0, 1 or 2.
    return clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

bool AvatarAnimHandler::InIdle() const {
    const Animator* player = animator.get();
    return player && player->IsInState(Idle);
}

void AvatarAnimHandler::PlayCheerAnimation() {
    // A cheer asked for outside Idle is dropped, sound included, rather than queued.
    if (!InIdle()) return;
    PlayAnimationWithSound(Cheer, cheerSoundsCollection ? cheerSoundsCollection->GetSounds() : Clips{},
                           VoiceDelay);
}

void AvatarAnimHandler::PlayRandomCheerAnimation() {
    if (!InIdle()) return;
    PlayAnimationWithSound(Random::Range(0, 2) == 0 ? Cheer : Cheer2,
                           cheerSoundsCollection ? cheerSoundsCollection->GetSounds() : Clips{}, VoiceDelay);
}

void AvatarAnimHandler::PlayWinAnimation() {
    PlayAnimationWithSound(Random::Range(0, 2) == 0 ? Cheer2 : Cheer, goodMessages ? goodMessages() : nullptr,
                           VoiceDelay);
}

void AvatarAnimHandler::PlayLoseAnimation() {
    // A null line still makes a list of one entry, so the talking animation plays without sound.
    SayWithAnimation({badMessages ? badMessages() : nullptr});
}

void AvatarAnimHandler::Tickle() {
    InterruptAnimationQueue();
    PlayAnimationWithSound(Laugh, laughSounds, VoiceDelay);
}

void AvatarAnimHandler::StartFloating() {
    InterruptAnimationQueue();
    PlayAnimation(Drag); // played: floating is not set yet
    IsFloating = true;
    if (Animator* player = animator.get()) player->SetBool(DraggedParameter, true);
}

void AvatarAnimHandler::StopFloating() {
    playing = false;
    // Must be cleared before Drop is requested, or PlayAnimation would refuse it.
    IsFloating = false;
    InterruptAnimationQueue();
    PlayAnimation(Drop);
    if (Animator* player = animator.get()) player->SetBool(DraggedParameter, false);
}

void AvatarAnimHandler::Update() {
    if (IsFloating) {
        boredProgress = 0;
        return;
    }
    if (!boredAfterDelay) return;
    boredProgress += Time::deltaTime();
    if (boredProgress <= boredDuration) return;
    // Reset even when the avatar turns out not to be idle: the next try then comes a full
    // boredDuration later, 8 seconds by default.
    boredProgress = 0;
    if (InIdle()) PlayAnimation(Bored);
}

} // namespace Quillane
