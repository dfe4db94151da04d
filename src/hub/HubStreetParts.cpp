/*
 * Builds the world side of the hub: the camera with its two skies, the skater with its animal and
 * food picture, and the street of houses with their doors. Each builder creates scene objects,
 * fills their components from the layout and returns the main one for the caller to link.
 * HouseMaker does the work for a single house and outlives the street's builder, because the
 * street's copyHouse callback uses it to make more houses later. Night pieces start inactive and
 * are registered with the fatigue manager as they are built.
 */
#include "app/AccountState.h"
#include "app/AvatarsList.h"
#include "app/ContentPicture.h"
#include "app/Loading.h"
#include "games/framework/FatigueManager.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/WorldButton.h"
#include "hub/DayNightSprite.h"
#include "hub/HubAvatar.h"
#include "hub/HubAvatarFeed.h"
#include "hub/HubLayout.h"
#include "hub/HubSceneParts.h"
#include "hub/Parallax.h"
#include "hub/SkateCamera.h"
#include "hub/SkateCharacter.h"
#include "hub/SkateHouse.h"
#include "hub/SkateHousesRepeater.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/io/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/QuadRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/HouseLevels.h"
#include "progression/SkateEnterButton.h"
#include "progression/SkateLevelsProgressionLoader.h"

#include <algorithm>
#include <map>

namespace Quillane {

namespace {

// Sorting orders, back to front.
constexpr int SkyOrder = -100;
constexpr int StreetOrder = -10;
constexpr int HouseOrder = 0;
// Above a house and its sign, which is drawn at HouseOrder + 1, and below the skater passing in
// front.
constexpr int WindowsOrder = 21;
constexpr int SkaterOrder = 30;
constexpr int MarkerOrder = 40;

constexpr Vector2 DoorSize{1.9f, 2.7f};
constexpr float SignY = 3.95f, SignSize = 1.3f;
constexpr float MarkerY = 2.95f, MarkerSize = 0.75f;
constexpr float SkaterY = -3.75f; // the board's wheels on the road
constexpr float AvatarSize = 2.2f;
// Where every house has its four windows (from its bottom middle) and the size of one lit with its glow.
constexpr Vector2 WindowPlaces[] = {{-2.05f, 1.9f}, {2.05f, 1.9f}, {-2.05f, 4.1f}, {2.05f, 4.1f}};
constexpr float WindowSize = 1.52f;

// Gives null after a warning when the resource is missing; both users test for that before adding
// an Animator, so the object is built without animation.
std::shared_ptr<const AnimatorController> Controller(const char* path) {
    auto controller = Resources::Load<AnimatorController>(path);
    if (!controller) Log::Warning("Hub animation {} unavailable", path);
    return controller;
}

// A picture repeated across the camera's view, sliding at `multiplier` of the camera's moves.
GameObject& BuildSky(Scene& scene, Camera& camera, const std::string& picture, float multiplier, int order) {
    GameObject& sky = GameObject::Create("Sky " + picture, scene);
    QuadRenderer& quad = sky.AddComponent<QuadRenderer>();
    // Rasterized at the screen's height: each repeat is drawn at its own pixel size.
    quad.SetTexture(LoadContentPicture(picture, 0, std::max(1, Screen::height())));
    quad.SetSortingOrder(order);
    Parallax& parallax = sky.AddComponent<Parallax>();
    parallax.OffsetMultiplier = multiplier;
    parallax.camera = camera;
    // Parented without keeping its world place, so the position below counts from the camera: with
    // the camera at z -10, the sky lies at -10 + 20 = 10.
    sky.transform().SetParent(&camera.transform(), false);
    sky.transform().SetLocalPosition({0, 0, 20});
    return sky;
}

// Builds one house and its door; `clone` for a copy beside the street.
struct HouseMaker {
    // The objects behind these references must live as long as the street's copyHouse callback,
    // which keeps this maker and builds houses through it.
    SceneArt& art;
    HubLayout layout; // copies are made once the builder has returned
    SkateLevelsProgressionLoader& loader;
    FatigueManager& fatigue;
    Transform& character;
    Transform& street;
    std::shared_ptr<const AnimatorController> houseAnimation;

    // Builds one house at x 0 on the ground line, as a tree of body, pavement, windows, optional
    // sign and door. Layout houses and later copies both come through here, so a copy gets its own
    // door and night pictures.
    SkateHouse& Make(const HubHouseLayout& house, std::string name) {
        GameObject& object = Child(name.c_str(), street, {0, layout.groundY, 0});
        SkateHouse& skateHouse = object.AddComponent<SkateHouse>();
        // COUNT stands for no level type: such a house is not a level house, and BuildDoor does
        // not lock it for lack of levels.
        skateHouse.m_isLevelType = house.levelType != ELevelType::COUNT;
        skateHouse.m_levelType = house.levelType;
        skateHouse.m_lockedColor = LayoutColor(layout.lockedColor);

        GameObject& body = Child("Body", object.transform());
        // The pivot at the bottom middle makes the picture stand on the house's origin, whatever
        // its height.
        skateHouse.m_fallBody =
            AddSprite(body, art.Get(house.picture, layout.houseWidth, {0.5f, 0}), HouseOrder);
        skateHouse.m_dayNight.emplace_back(
            DayNight(body, house.picture, house.pictureNight, layout.houseWidth, {0.5f, 0}));
        if (houseAnimation) {
            Animator& animator = object.AddComponent<Animator>();
            animator.SetController(houseAnimation);
            skateHouse.m_animator = animator;
        }
        GameObject& pavement = Child("Pavement", object.transform());
        // The pivot at the top middle hangs the pavement below the ground line. Its width is the
        // spacing between houses, so pieces under neighbours at that spacing meet without a gap.
        AddSprite(pavement, art.Get(layout.streetDay, layout.spaceBetweenHouses, {0.5f, 1}), StreetOrder);
        skateHouse.m_dayNight.emplace_back(
            DayNight(pavement, layout.streetDay, layout.streetNight, layout.spaceBetweenHouses, {0.5f, 1}));
        GameObject& windows = Child("Windows", object.transform());
        for (const Vector2 place : WindowPlaces) // small pictures: the dark between them costs nothing
            AddSprite(Child("Window", windows.transform(), {place.x, place.y, 0}),
                      art.Get(house.windows, WindowSize), WindowsOrder);
        // Hidden until night. The whole group is registered as one element, and a copy made later
        // adds its own group to the same list.
        windows.SetActive(false);
        fatigue.nightElements.emplace_back(windows);
        if (!house.sign.empty()) // lit at night
            AddSprite(Child("Sign", object.transform(), {0, SignY, 0}), art.Get(house.sign, SignSize),
                      HouseOrder + 1);
        BuildDoor(house, skateHouse);
        return skateHouse;
    }

    // The day and night pictures of an object, swapped at nightfall.
    DayNightSprite& DayNight(GameObject& object, const std::string& day, const std::string& night,
                             float width, Vector2 pivot) {
        DayNightSprite& pictures = object.AddComponent<DayNightSprite>();
        // Both pictures take the same width and pivot, so the swap does not shift the object
        // sideways or change its width.
        pictures.day = art.Get(day, width, pivot);
        pictures.night = art.Get(night, width, pivot);
        return pictures;
    }

    // The door component reports what should happen, and the closures set here carry it out on the
    // marker, the tap area and the house. They hold Refs and test them before use, so an empty one
    // makes the call do nothing.
    void BuildDoor(const HubHouseLayout& house, SkateHouse& skateHouse) {
        // Centred at half its height, 2.7 / 2 = 1.35, so the tap area reaches from the ground line
        // up to 2.7.
        GameObject& doorObject =
            Child((house.name + " door").c_str(), skateHouse.transform(), {0, DoorSize.y / 2, 0});
        WorldButton& tap = doorObject.AddComponent<WorldButton>();
        tap.size = DoorSize;
        SkateEnterButton& door = doorObject.AddComponent<SkateEnterButton>();
        door.progressLoader = loader;
        door.m_target = house.target;
        door.m_sceneName = house.sceneName;
        door.m_levelType = house.levelType;
        // Locked from the start when a level house has no levels to offer. The COUNT test comes
        // first, so HouseLevels is not asked about a house without a level type.
        door.m_locked = house.levelType != ELevelType::COUNT && HouseLevels(house.levelType).empty();
        door.character = character;
        door.VisibleAtDistance = layout.doorVisibleDistance;
        Ref<SkateEnterButton> doorRef(door);
        tap.onClick = [doorRef] {
            if (doorRef) doorRef->Tap();
        };
        GameObject& marker = Child("Marker", skateHouse.transform(), {0, MarkerY, 0});
        AddSprite(marker, art.Get(layout.doorMarker, MarkerSize), MarkerOrder);
        Ref<GameObject> markerRef(marker);
        Ref<WorldButton> tapRef(tap);
        Ref<SkateHouse> houseRef(skateHouse);
        door.showVisible = [markerRef](bool visible) {
            // Calls SetActive only on a real change, so the door may report the same visibility
            // again and again.
            if (markerRef && markerRef->activeSelf() != visible) markerRef->SetActive(visible);
        };
        door.setTappable = [tapRef](bool tappable) {
            if (tapRef) tapRef->interactable = tappable;
        };
        door.lockHouse = [houseRef](bool locked) {
            if (houseRef) houseRef->SetLocked(locked);
        };
        // Goes through a static call, so the door needs no link to the street it stands in.
        door.entered = [](const SkateEnterButton& used) { SkateHousesRepeater::RememberEntrance(used); };
    }
};

} // namespace

// Keeps the order of the paths, but the result can be shorter or even empty, so an index into the
// paths may not match an index into the clips.
std::vector<std::shared_ptr<const AudioClip>> LoadClips(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const std::string& path : paths) {
        if (auto clip = Resources::Load<AudioClip>(path))
            clips.push_back(std::move(clip));
        else
            Log::Warning("Hub voice {} unavailable", path);
    }
    return clips;
}

SkateCamera& BuildHubCamera(Scene& scene, const HubLayout& layout, FatigueManager& fatigue) {
    GameObject& cameraObject = GameObject::Create("Main Camera", scene);
    cameraObject.SetTag(Camera::MainCameraTag);
    cameraObject.transform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetBackgroundColor(LayoutColor("#8CC8F0"));
    SkateCamera& skateCamera = cameraObject.AddComponent<SkateCamera>();
    GameObject& day = BuildSky(scene, camera, layout.skyDay, layout.skyParallax, SkyOrder);
    // One order above the day sky, so once active it is drawn over the day picture even if that
    // one is still shown.
    GameObject& night = BuildSky(scene, camera, layout.skyNight, layout.skyParallax, SkyOrder + 1);
    night.SetActive(false);
    fatigue.background = day;
    fatigue.nightElements.emplace_back(night);
    return skateCamera;
}

SkateCharacter& BuildHubSkater(Scene& scene, SceneArt& art, const HubLayout& layout, HubAvatar& avatar) {
    GameObject& skater = GameObject::Create("SkateCharacter", scene);
    skater.transform().SetPosition({0, SkaterY, 0});
    SkateCharacter& character = skater.AddComponent<SkateCharacter>();
    AddSprite(Child("Skateboard", skater.transform()), art.Get(layout.skateboard, 2.4f, {0.5f, 0}),
              SkaterOrder);

    // Until the avatar character rides here: the child's animal on its board.
    GameObject& animal = Child("Avatar", skater.transform(), {0, 0.45f + AvatarSize / 2, 0});
    const auto avatars = Resources::Load<AvatarsList>(AvatarsList::ResourcePath);
    const auto index =
        avatars ? Loading::AvatarIconIndex(AccountState::Get().CurrentProfileSkin(), avatars->avatars.size())
                : std::nullopt;
    // An index exists only if the avatar list was loaded, so reading the list here is valid.
    // Without one the animal has no picture, but the collider and the food item are still built.
    if (index) AddSprite(animal, art.Get(avatars->avatars[*index].menuIcon, AvatarSize), SkaterOrder + 1);
    // The box is 2.2 * 0.8 = 1.76 wide and 2.2 high. Around a centre 0.45 + 1.1 = 1.55 up, its
    // lower edge lies 0.45 above the skater's origin.
    animal.AddComponent<BoxCollider2D>().SetSize({AvatarSize * 0.8f, AvatarSize});

    GameObject& item = Child("ItemToEat", animal.transform(), {0.75f, -0.2f, 0});
    // Starts with no sprite; the avatar's feed receives this renderer below. Its order puts the
    // food in front of both the animal and the board.
    SpriteRenderer& picture = AddSprite(item, {}, SkaterOrder + 2);
    if (auto controller = Controller("GameData/Animations/Hub/ItemToEat")) {
        item.AddComponent<Animator>().SetController(controller);
    }
    if (HubAvatarFeed* feed = avatar.feed.get()) feed->itemToEat = picture;

    // An object of its own rather than a child of the skater, so it stays where SetXPosition puts
    // it while the skater rolls on.
    GameObject& marker = GameObject::Create("TutorialMarker", scene);
    marker.transform().SetPosition({0, SkaterY + 3.6f, 0});
    AddSprite(marker, art.Get(layout.tutorialMarker, 1.2f), MarkerOrder);
    marker.SetActive(false);
    character.m_tuto = marker;
    return character;
}

SkateHousesRepeater& BuildHubStreet(Scene& scene, SceneArt& art, const HubLayout& layout,
                                    SkateLevelsProgressionLoader& loader, FatigueManager& fatigue,
                                    Transform& character) {
    GameObject& streetObject = GameObject::Create("Street", scene);
    SkateHousesRepeater& street = streetObject.AddComponent<SkateHousesRepeater>();
    street.m_spaceBetweenHouses = layout.spaceBetweenHouses;
    street.defaultStartHouseIndex = layout.defaultStartHouseIndex;
    // Shared with the copyHouse callback, which keeps the maker alive after this function returns.
    // For the same reason the maker holds its own copy of the layout.
    auto maker = std::make_shared<HouseMaker>(HouseMaker{art, layout, loader, fatigue, character,
                                                         streetObject.transform(),
                                                         Controller("GameData/Animations/Hub/House")});
    // Serves only to resolve names below. If two houses share a name the later one wins here,
    // though the street still receives both.
    std::map<std::string, Ref<SkateHouse>> byName;
    auto layouts = std::make_shared<std::map<const SkateHouse*, HubHouseLayout>>();
    for (const HubHouseLayout& house : layout.houses) {
        SkateHouse& made = maker->Make(house, "House " + house.name);
        byName[house.name] = made;
        street.m_houses.emplace_back(made);
        (*layouts)[&made] = house;
    }
    // Turns names into houses in the order given. An unknown name is logged and dropped, so the
    // list gets shorter instead of holding an empty entry. The capture by reference is valid
    // because the lambda is used only within this function.
    const auto houses = [&](const std::vector<std::string>& names) {
        std::vector<Ref<SkateHouse>> list;
        for (const std::string& name : names) {
            if (auto found = byName.find(name); found != byName.end())
                list.push_back(found->second);
            else
                Log::Warning("Hub layout names no house {}", name);
        }
        return list;
    };
    street.m_housesOrderBeginner = houses(layout.orderBeginner);
    street.m_housesOrderConfirmed = houses(layout.orderConfirmed);
    street.m_housesOrderAdvanced = houses(layout.orderAdvanced);
    street.m_hiddenHousesBefore5 = houses(layout.hiddenBefore5);
    street.hiddenHousesAtStart = houses(layout.hiddenAtStart);
    street.copyHouse = [maker, layouts](const SkateHouse& original) -> SkateHouse* {
        // Layouts are found by the address of the original house. Copies are not entered in the
        // map, so asking for a copy of a copy gives null, as does any house not built from the
        // layout.
        const auto found = layouts->find(&original);
        if (found == layouts->end()) return nullptr;
        return &maker->Make(found->second, original.gameObject().name() + " copy");
    };
    return street;
}

} // namespace Quillane
