/*
 * Builds the hub's user interface in code: the home button, the quest button, the fruit basket,
 * the action buttons and the error box. BuildHubCanvas creates the canvas and runs the helpers in
 * turn; they store the parts they make in the back canvas, the front canvas and the avatar, which
 * drive them from then on. Clicks travel the other way, through handlers that hold a Ref to their
 * target and test it before calling. The order matters where one step uses a part stored by an
 * earlier one, as with the feed button's bump.
 */
#include "app/ChangeSceneButton.h"
#include "app/Palette.h"
#include "app/SceneLabel.h"
#include "app/ShellUi.h"
#include "games/framework/SquashBump.h"
#include "hub/GoToTerrierButton.h"
#include "hub/HubAvatar.h"
#include "hub/HubBackCanvas.h"
#include "hub/HubEatButton.h"
#include "hub/HubFrontCanvas.h"
#include "hub/HubGoToProfileProgression.h"
#include "hub/HubLayout.h"
#include "hub/HubQuestButton.h"
#include "hub/HubSceneParts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/io/Resources.h"
#include "platform/physics/Collider2D.h"

namespace Quillane {

namespace {

constexpr const char* QuestBack = "UI/Hub/quest_back";
constexpr const char* QuestGift = "UI/Rewards/gift_box";
constexpr const char* Fenouil = "Mascot/fenouil";
constexpr const char* PlayBadge = "UI/Hub/play_badge";
constexpr const char* TickleIcon = "UI/Hub/tickle";
constexpr const char* BurrowIcon = "UI/Hub/burrow_door";
constexpr const char* ProgressIcon = "UI/Hub/progress";
constexpr const char* Basket = "UI/Hub/basket";
// The basket shows this picture whatever item is drawn from the inventory when the avatar is fed.
constexpr const char* Fruit = "Inventory/Items/Apple";

// Loads the controller before touching the object, so a failed load adds no Animator and returns
// null. The result goes straight into the quest button's fields, which may therefore be empty.
Animator* AddAnimator(GameObject& object, const char* controllerPath) {
    auto controller = Resources::Load<AnimatorController>(controllerPath);
    if (!controller) {
        Log::Warning("Hub animation {} unavailable", controllerPath);
        return nullptr;
    }
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    return &animator;
}

// A round picture that is a button; `onTap` runs on its click.
Button& PictureButton(Transform& parent, std::string name, const char* picture, Vector2 position,
                      Vector2 size, std::function<void()> onTap) {
    Image& image = ShellUi::CreatePicture(parent, std::move(name), picture, position, size);
    image.SetRaycastTarget(true); // pictures are not tap targets unless made so
    Button& button = image.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    // An empty onTap adds no handler. The burrow and progress buttons use this, because their
    // handlers need a component that can only be added once the button's object exists.
    if (onTap) button.onClick.Subscribe(std::move(onTap));
    // Each button made here carries a SquashBump, which BuildActions relies on when it fetches the
    // one on the tickle button.
    image.gameObject().AddComponent<SquashBump>();
    return button;
}

// Assembles the quest button from layers: a background that takes the taps, the animated
// character, the gift, a play badge and the "Essaie !" panel. The parts that HubQuestButton drives
// are stored in its fields, and the button itself is stored in the back canvas.
HubQuestButton& BuildQuestButton(RectTransform& canvas, const HubLayout& layout, HubBackCanvas& back) {
    Ref<HubBackCanvas> backRef(back);
    Button& button = PictureButton(canvas, "QuestButton", QuestBack, {0, 282}, {210, 210}, [backRef] {
        if (backRef) backRef->Play();
    });
    GameObject& root = button.gameObject();
    HubQuestButton& quest = root.AddComponent<HubQuestButton>();
    quest.audio = root.AddComponent<AudioSource>();
    quest.playWithMeSound = Resources::Load<AudioClip>(layout.playWithMeSound);
    Image& character = ShellUi::CreatePicture(button.transform(), "Character", Fenouil, {0, 8}, {150, 150});
    quest.m_character = AddAnimator(character.gameObject(), "GameData/Animations/Hub/QuestFenouil");
    ShellUi::CreatePicture(button.transform(), "Gift", QuestGift, {0, 4}, {140, 140});
    Image& front = ShellUi::CreatePicture(button.transform(), "Front", PlayBadge, {72, -62}, {80, 80});
    quest.m_frontButton = front.gameObject().AddComponent<SquashBump>();
    Image& badge = ShellUi::CreatePanel(button.transform(), "Try", Palette::Raspberry, {0, -100}, {170, 56});
    // The panel lies over the lower part of the button, so it is taken out of tap detection and
    // does not catch taps meant for the button beneath.
    badge.SetRaycastTarget(false);
    ShellUi::CreateLabel(badge.transform(), "TryLabel", "Essaie !", 32, Palette::Hex(0xFFFFFF), {0, 0},
                         {160, 50})
        .SetBold(true);
    quest.m_try = badge.gameObject();
    quest.m_trySquashBump = badge.gameObject().AddComponent<SquashBump>();
    quest.animationPlayer = AddAnimator(root, "GameData/Animations/Hub/QuestButton");
    back.questButton = quest;
    // The back canvas's UpdateQuestButton decides at its Start whether to show it, so the button
    // is not visible before the account has been checked.
    root.SetActive(false); // shown by the back canvas for a child who may play
    return quest;
}

// The fruit the child drags to the avatar, in its basket, with the count held.
void BuildFeedButton(RectTransform& canvas, HubFrontCanvas& front, Ref<Collider2D> avatarCollider) {
    RectTransform& feed = ShellUi::CreateRect(canvas, "FeedButton", {-515, -290}, {190, 190});
    ShellUi::CreatePicture(feed, "Basket", Basket, {0, -20}, {180, 150});
    // Shadow and fruit share a picture, a place and a size, so they coincide at rest. The shadow
    // is a sibling of the fruit, not its child, and so stays behind when the fruit is dragged.
    Image& shadow = ShellUi::CreatePicture(feed, "Shadow", Fruit, {0, 30}, {110, 110});
    Image& fruit = ShellUi::CreatePicture(feed, "EatButton", Fruit, {0, 30}, {110, 110});
    fruit.SetRaycastTarget(true);
    Button& button = fruit.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&fruit);
    HubEatButton& eat = fruit.gameObject().AddComponent<HubEatButton>();
    eat.button = button;
    eat.shadow = shadow;
    // HubEatButton tests drops against this collider; without one a drop never feeds, though a tap
    // still does.
    eat.avatarCollider = std::move(avatarCollider);
    Text& count = ShellUi::CreateLabel(feed, "FruitCount", "0", 40, Palette::Ink, {70, -60}, {80, 56});
    count.SetBold(true);
    // Stores the whole group, basket included, while eatSelectable below is just the fruit's
    // button, the part that CheckEatButtonState enables or disables.
    front.feedButton = feed.gameObject();
    front.eatButton = eat;
    front.eatSelectable = button;
    front.fruitCount = count;
}

// The logged-in child's buttons: tickling, the burrow and, behind the gate, the parents' dashboard.
void BuildActions(RectTransform& canvas, HubBackCanvas& back, HubFrontCanvas& front, HubAvatar& avatar) {
    // One parent holds the three buttons so that HubFrontCanvas::Start can hide them together for
    // a guest.
    RectTransform& actions = ShellUi::CreateFill(canvas, "Actions");
    Ref<HubBackCanvas> backRef(back);
    Button& tickle = PictureButton(actions, "TickleButton", TickleIcon, {330, -305}, {130, 130}, [backRef] {
        if (backRef) backRef->Tickle();
    });
    // Dereferenced without a test: this depends on PictureButton having added the SquashBump. The
    // avatar bumps it from OnHelloEnd.
    avatar.m_tickleButton = *tickle.GetComponent<SquashBump>();
    Button& burrow = PictureButton(actions, "BurrowButton", BurrowIcon, {505, -290}, {170, 170}, {});
    Ref<GoToTerrierButton> terrier(burrow.gameObject().AddComponent<GoToTerrierButton>());
    burrow.onClick.Subscribe([terrier] {
        if (terrier) terrier->OnTap();
    });
    Button& progress = PictureButton(actions, "ProgressButton", ProgressIcon, {585, 232}, {90, 90}, {});
    Ref<HubGoToProfileProgression> dashboard(progress.gameObject().AddComponent<HubGoToProfileProgression>());
    progress.onClick.Subscribe([dashboard] {
        if (dashboard) dashboard->OnTap();
    });
    front.actions = actions.gameObject();
}

void BuildErrorBox(RectTransform& canvas, HubFrontCanvas& front) {
    Image& box = ShellUi::CreatePanel(canvas, "Error", Palette::Hex(0xFFFFFF), {0, 110}, {620, 120});
    Text& text =
        ShellUi::CreateLabel(box.transform(), "ErrorText", "", 32, Palette::Raspberry, {0, 0}, {580, 100});
    // Long messages may shrink from 32 to 28 to fit the box.
    text.SetBestFit(true, 28, 32);
    front.errorContainer = box.gameObject();
    front.errorText = text;
    // Starts hidden; ShowError fills in the text and turns the box on.
    box.gameObject().SetActive(false);
}

} // namespace

// Entry point for the scene's builder. The canvases and the avatar must already exist, since their
// fields are filled here; the collider is moved on to the fruit button.
RectTransform& BuildHubCanvas(Scene& scene, const HubLayout& layout, HubBackCanvas& back,
                              HubFrontCanvas& front, HubAvatar& avatar, Ref<Collider2D> avatarCollider) {
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "HubCanvas");
    Button& home =
        ShellUi::CreateButton(canvas, "HomeButton", "Accueil", Palette::Sky, {-545, 340}, {170, 74});
    if (Text* label = home.GetComponentInChildren<Text>()) label->SetFontSize(30);
    home.gameObject().AddComponent<ChangeSceneButton>().sceneName = std::string(SceneLabel::Home);
    BuildQuestButton(canvas, layout, back);
    BuildFeedButton(canvas, front, std::move(avatarCollider));
    // Must follow BuildFeedButton, which sets front.feedButton; before that there is no object to
    // add to. The bump sits on the whole group, so basket, fruit and count move together when
    // OnTickleEnd starts it.
    avatar.m_giveItemButton = front.feedButton->AddComponent<SquashBump>();
    BuildActions(canvas, back, front, avatar);
    BuildErrorBox(canvas, front);
    return canvas;
}

} // namespace Quillane
