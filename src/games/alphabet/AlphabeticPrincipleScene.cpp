/*
 * Assembles the whole scene from one layout record, then ties its parts together. The backdrop,
 * gauge, flowers, bee and mascot are built first, because the manager made at the end takes
 * references to three of them. Nothing is played here: the manager's Start begins the level from
 * those references, while the instruction waits for a tap on the mascot.
 */
#include "games/alphabet/AlphabeticPrincipleScene.h"

#include "avatar/PlayerAvatar.h"
#include "games/alphabet/AlphabeticPrincipleAudio.h"
#include "games/alphabet/AlphabeticPrincipleBee.h"
#include "games/alphabet/AlphabeticPrincipleFlowers.h"
#include "games/alphabet/AlphabeticPrincipleGameManager.h"
#include "games/alphabet/AlphabeticPrincipleLayout.h"
#include "games/alphabet/AlphabeticPrincipleSceneParts.h"
#include "games/framework/ActivityLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/AudioPlayer.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "games/framework/SceneArt.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"

namespace Quillane {

void BuildAlphabeticPrincipleScene(Scene& scene) {
    const auto layout = LoadActivityLayout<AlphabeticPrincipleLayout>(AlphabeticPrincipleLayout::PATH);
    SceneArt& art = SceneArt::Create(scene);

    BuildActivityBackdrop(scene, art, layout.backdrop);
    QuestProgressJaugeView& gauge = BuildActivityGauge(scene, art, layout.gauge);
    AlphabeticPrincipleFlowers& flowers = BuildFlowers(scene, art, layout.flowers);
    AlphabeticPrincipleBee& bee = BuildBee(scene, art, layout.bee);
    PlayerAvatar& mascot = BuildActivityMascot(scene, layout.mascot);
    // The scene's name has no instruction key of its own ("Alp"): the instruction is wired here.
    AudioPlayer& instruction = mascot.gameObject().AddComponent<AudioPlayer>();
    // The instruction goes through the audio source the mascot already has, so the mascot must be
    // built with its anim set.
    instruction._source = mascot.anim->audioSource;
    instruction._instruction = Resources::Load<AudioClip>(layout.instruction);
    Ref<AudioPlayer> player(instruction);
    // The click action keeps a Ref, so a tap does nothing once the player is destroyed.
    mascot.SetClickAction([player] {
        if (player) player->PlayAudio();
    });

    GameObject& managerObject = GameObject::Create("AlphabeticPrincipleGameManager", scene);
    AlphabeticPrincipleAudio& audio = managerObject.AddComponent<AlphabeticPrincipleAudio>();
    audio._audioSource = managerObject.AddComponent<AudioSource>();
    AlphabeticPrincipleGameManager& manager = managerObject.AddComponent<AlphabeticPrincipleGameManager>();
    manager._progressDisplay = gauge;
    // Start gives up the level when it has no flowers, so this must be set before Start runs. The
    // other three references are optional to the manager.
    manager._flowersContainer = flowers;
    manager._bee = bee;
    manager._audio = audio;
}

} // namespace Quillane
