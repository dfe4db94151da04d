#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TaskHandle.h"

#include <memory>
#include <string>

namespace Quillane {

class Animator;
class AudioClip;
class AudioSource;
class SquashBump;

// The hub's big play button: for a child of an account, Fenouil's quest that calls the child after a
// while ("Viens jouer avec moi !"); for a guest, a gift marked "try" that opens the learning steps.
class HubQuestButton : public Component {
public:
    Ref<AudioSource> audio;
    std::shared_ptr<const AudioClip> playWithMeSound;
    Ref<Animator> animationPlayer;
    std::string normalQuestAnimation = "Character";
    std::string tutorialQuestAnimation = "Gift";
    Ref<GameObject> m_try;
    Ref<SquashBump> m_trySquashBump;
    Ref<SquashBump> m_frontButton;
    Ref<Animator> m_character;
    std::string playWithMeAnimation = "Coucou";
    float m_playWithMeDelay = 15;
    float m_trySquashBumpDelay = 5;

    // Shows the button as the quest or, for a guest, as a gift.
    void Show(bool gift);

protected:
    void OnDisable() override;

private:
    void PlayWithMe();

    TaskHandle _playWithMe;
    TaskHandle _tryBump;
};

} // namespace Quillane
