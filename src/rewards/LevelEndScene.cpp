/*
 * Assembles the reward overlay under one root object: a canvas for the frozen screen, a second one
 * for the background, items and avatar, and the components that run them. Building goes in two
 * kinds of step: parts are created first, then linked to each other, because many of them refer to
 * one another. Control is spread over the manager, its state changer and states, the displayer,
 * the two transitions and the docker. Most of these sit on the root, so hiding the items or the
 * avatar does not switch them off.
 */
#include "rewards/LevelEndScene.h"

#include "app/ShellUi.h"
#include "avatar/SkinSet.h"
#include "games/framework/ActivityLayout.h"
#include "games/framework/SquashBump.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/Resources.h"
#include "rewards/DownIcon.h"
#include "rewards/FruitData.h"
#include "rewards/FruitsDocker.h"
#include "rewards/GiftAnimationEvents.h"
#include "rewards/ItemsDocker.h"
#include "rewards/LevelEndSceneParts.h"
#include "rewards/RewardAvatarView.h"
#include "rewards/RewardGiftView.h"
#include "rewards/RewardViewManager.h"
#include "rewards/RewardsAddedConsumables.h"
#include "rewards/RewardsBackgroundFader.h"
#include "rewards/RewardsCamera.h"
#include "rewards/RewardsCanvas.h"
#include "rewards/RewardsFruits.h"
#include "rewards/RewardsItemsContainer.h"
#include "rewards/RewardsManagerAvatarTransition.h"
#include "rewards/RewardsManagerData.h"
#include "rewards/RewardsManagerDisplayer.h"
#include "rewards/RewardsManagerRewardsTransition.h"
#include "rewards/RewardsManagerStateChanger.h"
#include "rewards/RewardsManagerStates.h"
#include "rewards/RewardsStars.h"
#include "rewards/RewardsUnlockedCustomizations.h"
#include "rewards/ScreenCapturer.h"
#include "ui/ParentFitter.h"
#include "ui/PositionAndScaleTween.h"

namespace Quillane {

namespace {

// The name is added to the folder, so "ItemsDockerConfiguration" is read from
// "GameData/Rewards/ItemsDockerConfiguration".
template <class T> T LoadRewardsRecord(const char* name) {
    return LoadActivityLayout<T>(std::string("GameData/Rewards/") + name);
}

// Hangs the canvas under the root, so that both canvases belong to the overlay's own tree; the
// sorting order places them against each other.
RectTransform& OverlayCanvas(Scene& scene, GameObject& root, const char* name, int sortingOrder) {
    RectTransform& canvas = ShellUi::CreateCanvas(scene, name, sortingOrder);
    canvas.SetParent(&root.transform(), false);
    return canvas;
}

// The frozen screen, behind the overlay.
RewardsCanvas& BuildSceneImage(Scene& scene, GameObject& root) {
    RectTransform& canvas = OverlayCanvas(scene, root, "RewardsCanvas", RewardsCanvas::SortingOrder);
    RewardsCanvas& rewardsCanvas = canvas.gameObject().AddComponent<RewardsCanvas>();
    RawImage& image = ShellUi::CreateFill(canvas, "SceneImage").gameObject().AddComponent<RawImage>();
    image.SetRaycastTarget(false);
    rewardsCanvas.sceneImage = image;
    // There is no captured screen to show yet, so the image starts hidden.
    rewardsCanvas.HideSceneImage();
    return rewardsCanvas;
}

RewardsBackgroundFader& BuildBackground(Transform& parent, const LevelEndLayout& layout) {
    Image& background = ShellUi::CreateBackground(parent, layout.background);
    RewardsBackgroundFader& fader = background.gameObject().AddComponent<RewardsBackgroundFader>();
    fader.background = background;
    // Starts fully transparent, so building the overlay does not cover the scene.
    fader.SetAlpha(0);
    return fader;
}

// Returns the tween rather than the picture: ItemsDocker uses it to shrink the burrow once the
// piece's icon has landed.
PositionAndScaleTween& BuildBurrowIcon(Transform& parent, const LevelEndLayout& layout) {
    RectTransform& rect = RewardRect(parent, "Burrow", {layout.burrowPosition.x, layout.burrowPosition.y},
                                     {layout.burrowSize, layout.burrowSize});
    RewardPicture(rect, layout.burrowPicture);
    return rect.gameObject().AddComponent<PositionAndScaleTween>();
}

} // namespace

// The order of the steps matters: a link can only be set once its target is built, and some values
// are read back from parts wired earlier. Keep new parts after those they refer to.
void BuildLevelEndScene(Scene& scene) {
    // Comes before the box is built, so the handlers are known by the time its animator exists.
    GiftAnimationEvents::RegisterEvents();
    const LevelEndLayout layout = LoadActivityLayout<LevelEndLayout>(LevelEndLayout::PATH);
    // Loaded once and shared by the fruit views; the shared pointer keeps the collection alive for
    // as long as one of them holds it.
    std::shared_ptr<const FruitsCollection> fruitPictures =
        Resources::Load<FruitsCollection>("GameData/Rewards/FruitsCollection");
    std::shared_ptr<const SkinSetsCollection> skinSets =
        Resources::Load<SkinSetsCollection>(SkinSetsCollection::ResourcePath);

    GameObject& root = GameObject::Create("RewardViewManager", scene);
    // Created first because the parts below point back to it. Its own links are filled at the very
    // end, so nothing may rely on them before then.
    RewardViewManager& manager = root.AddComponent<RewardViewManager>();
    RewardsCanvas& rewardsCanvas = BuildSceneImage(scene, root);
    ScreenCapturer& capturer = root.AddComponent<ScreenCapturer>();
    capturer.rewardsCanvas = rewardsCanvas;

    RectTransform& canvas = OverlayCanvas(scene, root, "RewardsCamera", RewardsCamera::SortingOrder);
    RewardsCamera& camera = canvas.gameObject().AddComponent<RewardsCamera>();
    camera.camera = canvas.gameObject().GetComponent<Canvas>();
    RewardsBackgroundFader& background = BuildBackground(canvas, layout);

    RectTransform& itemsRoot = ShellUi::CreateFill(canvas, "Items");
    // The component goes on the root, and only the objects it governs go under the container,
    // which can thus be hidden without disabling it.
    RewardsItemsContainer& items = root.AddComponent<RewardsItemsContainer>();
    items.container = itemsRoot.gameObject();
    items.m_terrier = BuildBurrowIcon(itemsRoot, layout);
    RewardsStars& stars = BuildRewardStars(itemsRoot, root, layout);
    RewardsFruits& fruits = BuildRewardFruits(itemsRoot, root, layout, fruitPictures);
    RewardGiftView& gift = BuildRewardGift(itemsRoot, layout);
    RewardAvatarView& avatar = BuildRewardAvatar(canvas, layout);
    // The avatar is built in full but stays hidden until it is wanted.
    avatar.gameObject().SetActive(false);

    // These two hold what was won and are shared: the same objects go to the stars, the fruits,
    // the displayer and the rewards transition as each needs them. A second instance would split
    // that state.
    RewardsAddedConsumables& added = root.AddComponent<RewardsAddedConsumables>();
    RewardsUnlockedCustomizations& unlocked = root.AddComponent<RewardsUnlockedCustomizations>();
    fruits.addedConsumables = added;
    fruits.manager = manager;
    stars.manager = manager;
    stars.unlockedCustomizations = unlocked;
    stars.gift = gift;
    items.addedConsumables = added;
    items.stars = stars;
    items.gift = gift;
    items.fruits = fruits;
    // Reads the icon that BuildRewardGift stored in the view, so it has to follow that call.
    items.downIcon = gift.downIcon;
    items.manager = manager;

    FruitsDocker& fruitsDocker = root.AddComponent<FruitsDocker>();
    // Copies the list of slots, so it must come after the row is built. A slot added to the row
    // later would not be docked.
    fruitsDocker.fruits = fruits.fruits;
    fruitsDocker.fruitDockedPosition = RewardsManagerData::Load("FruitDockedPosition");
    ItemsDocker& docker = root.AddComponent<ItemsDocker>();
    docker.fruitsDocker = fruitsDocker;
    docker.starsDockedPosition = RewardsManagerData::Load("StarsDockedPosition");
    docker.unlockedGiftDockedPosition = RewardsManagerData::Load("UnlockedGiftDockedPosition");
    docker.configuration = LoadRewardsRecord<ItemsDockerConfiguration>("ItemsDockerConfiguration");
    docker.manager = manager;
    docker.items = items;
    // Closes the loop between the two: the docker reads the stars, icon and burrow through the
    // items, and the items can reach the docker.
    items.docker = docker;

    RewardsManagerDisplayer& displayer = root.AddComponent<RewardsManagerDisplayer>();
    displayer.manager = manager;
    displayer.skinSetsCollection = skinSets;
    displayer.configuration =
        LoadRewardsRecord<RewardsManagerDisplayerConfiguration>("RewardsManagerDisplayerConfiguration");
    displayer.stars = stars;
    displayer.unlockedCustomizations = unlocked;
    displayer.gift = gift;
    displayer.fruits = fruits;
    // The same burrow tween that the docker shrinks at the end, so both act on one object.
    displayer.burrowIcon = items.m_terrier;

    RewardsManagerStates& states = root.AddComponent<RewardsManagerStates>();
    states.manager = manager;
    states.rewardsCanvas = rewardsCanvas;
    states.items = items;
    states.avatar = avatar;
    states.background = background;
    states.displayer = displayer;
    states.docker = docker;
    states.starsCenterPosition = RewardsManagerData::Load("StarsCenterPosition");
    // Taken from the docker instead of being loaded again, so the flight's end and the docked
    // state agree on the row's place. The docker must be set up before this.
    states.starsDockedPosition = docker.starsDockedPosition;
    RewardsManagerStateChanger& changer = root.AddComponent<RewardsManagerStateChanger>();
    changer.manager = manager;
    changer.states = states;

    // Works on the same stars, gift and winnings as the displayer, so both see one set of objects.
    RewardsManagerRewardsTransition& rewardsTransition = root.AddComponent<RewardsManagerRewardsTransition>();
    rewardsTransition.manager = manager;
    rewardsTransition.stars = stars;
    rewardsTransition.unlockedCustomizations = unlocked;
    rewardsTransition.addedConsumables = added;
    rewardsTransition.gift = gift;
    RewardsManagerAvatarTransition& avatarTransition = root.AddComponent<RewardsManagerAvatarTransition>();
    avatarTransition.manager = manager;
    avatarTransition.stateChanger = changer;

    // Last step: the manager gets its links when the parts behind them are fully wired.
    manager.screenCapturer = capturer;
    manager.rewardsTransition = rewardsTransition;
    manager.stateChanger = changer;
    manager.avatarTransitionSetter = avatarTransition;
    manager.rewardsCamera = camera;
    manager.backgroundFader = background;
    manager.avatarTransition = avatar;
    manager.itemsContainer = items;
}

} // namespace Quillane
