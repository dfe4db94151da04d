/*
 * Plays the avatar's entrance and exit as coroutines that finish only once their waits are over,
 * so whatever awaits one resumes after its animation has had its time; with the default delays
 * Intro lasts 0.8 + 1.2 + 2.2 = 4.2 seconds.
 */
#include "rewards/RewardAvatarView.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "progression/Random.h"
#include "rewards/RewardParticles.h"

namespace Quillane {

Task RewardAvatarView::Intro() {
    co_await WaitSeconds{introInitialDelay};
    if (Animator* player = animationPlayer.get()) player->Play("Reward Avatar Appear");
    co_await WaitSeconds{afterAppearanceDelay};
    if (Animator* avatar = miniScene.get()) avatar->Play("Bravo Simple 2");
    // An empty list is skipped because there would be no index to draw.
    if (AudioSource* source = audio.get(); source && !cheerSounds.empty())
        source->PlayOneShot(
            cheerSounds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(cheerSounds.size())))]);
    if (RewardParticles* sparkles = particles.get()) sparkles->Emit(Sparkles);
    co_await WaitSeconds{beforeCompletionDelay};
}

Task RewardAvatarView::Outro() {
    if (Animator* player = animationPlayer.get()) player->Play("Reward Avatar Disappear");
    co_await WaitSeconds{OutroDuration};
}

} // namespace Quillane
