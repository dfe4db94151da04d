/*
 * Assembles the decoding scene from its layout record: the framework's builders make the shared
 * parts, BuildFishes makes the answer fish, and the manager is then wired to the parts it drives.
 * The manager holds them through Refs and starts the level from its own Start.
 */
#include "games/decoding/DecodageScene.h"

#include "games/decoding/DecodageFishes.h"
#include "games/decoding/DecodageGameManager.h"
#include "games/decoding/DecodageLayout.h"
#include "games/decoding/DecodageSceneParts.h"
#include "games/framework/ActivityLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "games/framework/SceneArt.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void BuildDecodageScene(Scene& scene) {
    const auto layout = LoadActivityLayout<DecodageLayout>(DecodageLayout::PATH);
    SceneArt& art = SceneArt::Create(scene);

    BuildActivityBackdrop(scene, art, layout.backdrop);
    QuestProgressJaugeView& gauge = BuildActivityGauge(scene, art, layout.gauge);
    BuildActivityHomeButton(scene, art, layout.home);
    DecodageFishes& fishes = BuildFishes(scene, art, layout.fishes);
    BuildActivityMascot(scene, layout.mascot); // a tap says the step's recording again

    // Made after the gauge and the fish because it takes both. Without _fishes its Start gives the
    // level up as unplayable, whereas a missing gauge or audio source is merely skipped.
    GameObject& managerObject = GameObject::Create("DecodageGameManager", scene);
    DecodageGameManager& manager = managerObject.AddComponent<DecodageGameManager>();
    manager._instructionSound = managerObject.AddComponent<AudioSource>();
    manager._progressDisplay = gauge;
    manager._fishes = fishes;
}

} // namespace Quillane
