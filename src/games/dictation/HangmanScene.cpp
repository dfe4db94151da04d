/*
 * Builds the scene from one layout record, then ties its parts together. The order follows the
 * dependencies: the picture comes before the pod that takes it, and the pod before the written
 * word and the sparkles. The level manager comes last, because it needs the gauge and the pod and
 * is then handed back to the pod's own parts.
 */
#include "games/dictation/HangmanScene.h"

#include "games/dictation/HangmanLayout.h"
#include "games/dictation/HangmanLevelManager.h"
#include "games/dictation/HangmanSceneParts.h"
#include "games/dictation/HangmanSetter.h"
#include "games/dictation/PeaSpawner.h"
#include "games/dictation/Peapod.h"
#include "games/dictation/PeapodTransitionAnim.h"
#include "games/framework/ActivityLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "games/framework/SceneArt.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void BuildHangmanScene(Scene& scene) {
    const auto layout = LoadActivityLayout<HangmanLayout>(HangmanLayout::PATH);
    SceneArt& art = SceneArt::Create(scene);

    BuildActivityBackdrop(scene, art, layout.backdrop);
    QuestProgressJaugeView& gauge = BuildActivityGauge(scene, art, layout.gauge);
    const WordPictureParts picture = BuildWordPicture(scene, art, layout.picture);
    Peapod& pod = BuildPeapod(scene, art, layout.pod, picture, layout.picture);
    BuildWrittenWord(pod, layout.writtenWord);
    BuildSparkles(pod, art, layout.sparkles);
    // The setter is used without a test, so BuildPeapod must already have filled it in.
    pod._hangmanSetter->_peaSpawner = BuildPeas(scene, art, layout.peas);
    BuildActivityMascot(scene, layout.mascot); // a tap repeats the word; he cheers at each word

    GameObject& managerObject = GameObject::Create("HangmanLevelManager", scene);
    HangmanLevelManager& manager = managerObject.AddComponent<HangmanLevelManager>();
    manager._audioSource = managerObject.AddComponent<AudioSource>();
    manager._progressDisplay = gauge;
    manager._peapod = pod;
    manager._instruction = Resources::Load<AudioClip>(layout.instruction);
    // The manager already refers to the pod; these two links give the setter and the animation the
    // way back.
    pod._hangmanSetter->_levelManager = manager;
    pod.anim->levelManager = manager;
}

} // namespace Quillane
