/*
 * Assembles the hub from one layout record: the avatar's logic first, then the camera, skater,
 * street and canvases. The order matters because later builders take earlier results: the avatar
 * needs the fatigue manager, the street needs the skater's transform, and the canvas needs the
 * avatar's collider. Links that point forwards are filled in once both ends exist.
 */
#include "hub/HubScene.h"

#include <algorithm>

#include "games/framework/FatigueManager.h"
#include "games/framework/SceneArt.h"
#include "hub/Hub.h"
#include "hub/HubAvatar.h"
#include "hub/HubAvatarFeed.h"
#include "hub/HubAvatarHello.h"
#include "hub/HubAvatarHint.h"
#include "hub/HubAvatarTickle.h"
#include "hub/HubBackCanvas.h"
#include "hub/HubFrontCanvas.h"
#include "hub/HubLayout.h"
#include "hub/HubRewardShower.h"
#include "hub/HubSceneParts.h"
#include "hub/SkateCamera.h"
#include "hub/SkateCharacter.h"
#include "hub/SkateHouse.h"
#include "hub/SkateHousesRepeater.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/Resources.h"
#include "platform/physics/Collider2D.h"
#include "progression/LevelMenuSettings.h"
#include "progression/SkateLevelsProgressionLoader.h"
#include "screens/ParentalGatePanel.h"

namespace Quillane {

namespace {

constexpr float HubCameraHeight = 10; // world units the camera shows from bottom to top

HubLayout LoadLayout() {
    // Returned as a copy, so the builders do not depend on the loaded resource staying alive.
    if (auto layout = Resources::Load<HubLayout>(HubLayout::PATH)) return *layout;
    Log::Warning("Hub layout {} unavailable: the street is empty", HubLayout::PATH);
    return {};
}

// The behaviours sit on the hub object and are reached through the avatar's references.
// BuildHubSkater later uses avatar.feed to hand over the picture of the food, so this must run
// before it.
HubAvatar& BuildAvatarLogic(GameObject& hub, const HubLayout& layout, FatigueManager& fatigue) {
    HubAvatar& avatar = hub.AddComponent<HubAvatar>();
    avatar.fatigueManager = fatigue;
    avatar.audio = hub.AddComponent<AudioSource>();
    HubAvatarFeed& feed = hub.AddComponent<HubAvatarFeed>();
    feed.eatGoodSounds = LoadClips(layout.eatGoodSounds);
    feed.eatBadSounds = LoadClips(layout.eatBadSounds);
    avatar.feed = feed;
    HubAvatarHello& hello = hub.AddComponent<HubAvatarHello>();
    hello.helloSounds = LoadClips(layout.helloSounds);
    avatar.hello = hello;
    HubAvatarHint& hint = hub.AddComponent<HubAvatarHint>();
    hint.hintSounds = LoadClips(layout.hintSounds);
    avatar.hint = hint;
    HubAvatarTickle& tickle = hub.AddComponent<HubAvatarTickle>();
    tickle.tickleSounds = LoadClips(layout.tickleSounds);
    avatar.tickle = tickle;
    return avatar;
}

} // namespace

RectTransform& BuildHubScene(Scene& scene) {
    const HubLayout layout = LoadLayout();
    SceneArt& art = SceneArt::Create(scene);
    // Scale of the art in pixels per world unit: a screen 1080 pixels high gives 1080 / 10 = 108.
    // The floor of 1 keeps it above zero if no height is reported.
    art.pixelsPerUnit = static_cast<float>(std::max(1, Screen::height())) / HubCameraHeight;
    GameObject& hubObject = GameObject::Create("Hub", scene);
    Hub& hub = hubObject.AddComponent<Hub>();
    FatigueManager& fatigue = hubObject.AddComponent<FatigueManager>();
    fatigue.m_tiredSounds = LoadClips(layout.tiredSounds);
    HubAvatar& avatar = BuildAvatarLogic(hubObject, layout, fatigue);
    SkateLevelsProgressionLoader& loader = hubObject.AddComponent<SkateLevelsProgressionLoader>();
    loader.levelMenuSettings = LevelMenuSettings::Load();

    SkateCamera& camera = BuildHubCamera(scene, layout, fatigue);
    SkateCharacter& character = BuildHubSkater(scene, art, layout, avatar);
    // The camera is built before the skater, and its LateUpdate does nothing until this target is
    // set.
    camera.Target = character.transform();
    SkateHousesRepeater& street = BuildHubStreet(scene, art, layout, loader, fatigue, character.transform());
    // The skater calls the street's Wrap as it rolls and turns on the camera's offset at a press,
    // so it needs both links too.
    street.m_character = character;
    street.m_camera = camera;
    character.m_skateHousesRepeater = street;
    character.m_skateCamera = camera;

    GameObject& canvases = GameObject::Create("HubCanvases", scene);
    HubBackCanvas& back = canvases.AddComponent<HubBackCanvas>();
    HubFrontCanvas& front = canvases.AddComponent<HubFrontCanvas>();
    back.rewardShower = canvases.AddComponent<HubRewardShower>();
    Ref<Collider2D> avatarCollider;
    // BuildHubSkater gives this name and the collider to the skater's child; a different name
    // there would leave the canvas with an empty reference.
    if (Transform* animal = character.transform().Find("Avatar"))
        if (Collider2D* collider = animal->gameObject().GetComponent<Collider2D>())
            avatarCollider = *collider;
    RectTransform& canvas = BuildHubCanvas(scene, layout, back, front, avatar, avatarCollider);
    hub.avatar = avatar;
    hub.backCanvas = back;
    hub.frontCanvas = front;
    BuildParentalGate(scene);
    return canvas;
}

} // namespace Quillane
