/*
 * Switches one hub button between its gift and quest looks, then schedules a delayed call for
 * attention: a bump loop on the gift, or a voice, a bump loop and a character animation for the
 * quest. Disabling the component stops both waits.
 */
#include "hub/HubQuestButton.h"

#include "games/framework/SquashBump.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void HubQuestButton::Show(bool gift) {
    gameObject().SetActive(true);
    if (Animator* animator = animationPlayer.get())
        animator->JumpToEnd(gift ? tutorialQuestAnimation : normalQuestAnimation);
    if (SquashBump* front = m_frontButton.get()) front->gameObject().SetActive(!gift);
    if (GameObject* badge = m_try.get()) badge->SetActive(gift);
    if (gift) {
        _tryBump = Invoke(m_trySquashBumpDelay, [this] {
            if (SquashBump* bump = m_trySquashBump.get()) bump->StartBumpLoop();
        });
    } else {
        _playWithMe = Invoke(m_playWithMeDelay, [this] { PlayWithMe(); });
    }
}

void HubQuestButton::PlayWithMe() {
    // A missing source or clip skips only the voice; the bump and the character animation still
    // run.
    if (AudioSource* source = audio.get(); source && playWithMeSound) {
        source->SetClip(playWithMeSound);
        source->Play();
    }
    if (SquashBump* front = m_frontButton.get()) front->StartBumpLoop();
    if (Animator* character = m_character.get()) character->Play(playWithMeAnimation);
}

void HubQuestButton::OnDisable() {
    _playWithMe.Stop();
    _tryBump.Stop();
}

} // namespace Quillane
