/*
 * Builds the hub page from its layout record. BuildHubEntryScene loads the layout and the type
 * covers, puts up the canvas, then drops the houses without levels and spreads the rest in a
 * centred row of cards. One SkateLevelsProgressionLoader sits on the canvas and is handed to every
 * entrance button, so it has to exist before the first card is built. Handlers that use a
 * component capture a Ref and test it at the tap. Counts and visibility are read during the build
 * and not refreshed here.
 */
#include "progression/HubEntryScene.h"

#include "app/Analytics.h"
#include "app/ChangeSceneButton.h"
#include "app/Palette.h"
#include "app/SceneLabel.h"
#include "app/ShellUi.h"
#include "backend/Account.h"
#include "backend/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/io/Resources.h"
#include "progression/HouseLevels.h"
#include "progression/HubEntryLayout.h"
#include "progression/LevelMenuOpener.h"
#include "progression/LevelSequencer.h"
#include "progression/LevelSession.h"
#include "progression/LevelTypeInfo.h"
#include "progression/ProgressionAccount.h"
#include "progression/SkateEnterButton.h"
#include "progression/SkateLevelsProgressionLoader.h"

#include <algorithm>
#include <string>

namespace Quillane {

namespace {

constexpr float HouseHeight = 330;
// Distance between the centres of neighbouring cards at its widest. Five houses fill HousesWidth
// exactly (5 x 224 = 1120); from six on the pitch shrinks, to about 187 for six.
constexpr float MaxHousePitch = 224;
constexpr float HousesWidth = 1120; // what the row may take, narrow enough for a 4:3 screen
constexpr float HouseGap = 16;
constexpr float HousesY = -80;

// Returns a copy of the record, or a default layout when it can't be loaded. The default has no
// houses but keeps the burrow and the picture paths of its initialisers, so the rest of the page
// is still built.
HubEntryLayout LoadLayout() {
    if (auto layout = Resources::Load<HubEntryLayout>(HubEntryLayout::PATH)) return *layout;
    Log::Warning("Hub layout {} unavailable: no house is shown", HubEntryLayout::PATH);
    return {};
}

// Whether a house can be entered: a house of no activity always, an activity's when it has levels.
bool HasLevels(const HubHouse& house) {
    return house.levelType == ELevelType::COUNT || !HouseLevels(house.levelType).empty();
}

// An entrance's button, named after its house and label ("Hangman Niveaux"), as several houses
// share labels.
Button& EntranceButton(Transform& parent, const HubEntrance& entrance, ELevelType type,
                       SkateLevelsProgressionLoader& loader, Vector2 position, Vector2 size) {
    // The burrow's door passes COUNT and becomes "Hub Le terrier".
    const std::string house = type == ELevelType::COUNT ? "Hub" : std::string(LevelTypeEnumName(type));
    Button& button = ShellUi::CreateButton(
        parent, house + " " + entrance.label, entrance.label,
        entrance.target == ETarget::MenuLevel ? Palette::Sky : Palette::Leaf, position, size);
    if (Text* label = button.GetComponentInChildren<Text>()) label->SetBestFit(true, 28, 34);
    SkateEnterButton& door = button.gameObject().AddComponent<SkateEnterButton>();
    door.progressLoader = loader;
    door.m_target = entrance.target;
    door.m_sceneName = entrance.sceneName;
    door.m_levelType = type;
    Ref<SkateEnterButton> tapped(door);
    button.onClick.Subscribe([tapped] {
        if (tapped) tapped->Tap();
    });
    return button;
}

// Title and picture are settled separately: the house's value if given, else the cover's, else
// empty. `covers` may be null and a type may have no cover; the card is then tinted white.
void BuildHouse(Transform& parent, const HubHouse& house, const LevelTypeCoverDictionary* covers,
                SkateLevelsProgressionLoader& loader, float x, float width) {
    const LevelTypeCover* cover = covers ? covers->TryGetValue(house.levelType) : nullptr;
    const std::string title = !house.title.empty() ? house.title : cover ? cover->title : "";
    const std::string picture = !house.picture.empty() ? house.picture : cover ? cover->_sprite : "";
    const Color tint = cover ? LevelMenuSettings::ColorOf(cover->_backgroundColor) : Palette::Hex(0xFFFFFF);
    Image& card = ShellUi::CreatePanel(parent, "House " + title, tint, {x, HousesY}, {width, HouseHeight});
    // Keeps the card itself out of pointer hits; its entrance buttons take the taps.
    card.SetRaycastTarget(false);
    RectTransform& rect = card.rectTransform();
    ShellUi::CreatePicture(rect, "Picture", picture, {0, 92}, {130, 130});
    Text& label = ShellUi::CreateLabel(rect, "Title", title, 32, Palette::Ink, {0, 8}, {width - 16, 44});
    label.SetBold(true);
    label.SetWordWrap(false);
    label.SetBestFit(true, 24, 32); // a parent's reading: the picture tells the child
    // Entrances stack downwards 74 apart: a button 64 high and a gap of 10. With y measured from
    // the card's centre, the second sits at -126 and ends at -158, just inside the half height of
    // 165, so a card has room for two.
    float y = -52;
    for (const HubEntrance& entrance : house.entrances) {
        EntranceButton(rect, entrance, house.levelType, loader, {0, y}, {width - 24, 64});
        y -= 74;
    }
}

void BuildPlayButton(Transform& parent) {
    Button& play = ShellUi::CreateButton(parent, "Play", "Jouer", Palette::Orange, {0, 180}, {340, 130});
    if (Text* label = play.GetComponentInChildren<Text>()) label->SetFontSize(60);
    // A sequence needs a child of an account; a guest plays the tutorial's levels instead.
    const IProgressionAccount& account = ProgressionAccount::Get();
    if (account.IsGuest() || !account.HasCurrentProfile()) play.gameObject().SetActive(false);
    Ref<Button> button(play);
    play.onClick.Subscribe([button] {
        // Nothing here turns the button on again, so a second tap cannot start another sequence
        // while this page stands.
        if (button) button->SetInteractable(false); // one sequence a visit
        Analytics::Instance().TrackEvent("hub.play.quest", {});
        if (LevelSequencer* sequencer = LevelSequencer::Instance())
            sequencer->StartSequence(LevelSequencer::DEFAULT_SEQUENCE_DURATION);
    });
}

// The fruit the child holds, where the reward screen's fruit fly to.
void BuildBasket(Transform& parent, const HubEntryLayout& layout) {
    ShellUi::CreatePicture(parent, "Basket", layout.basketPicture, {-500, -300}, {150, 150});
    const auto& profile = Account::Singleton().CurrentProfile();
    // Without a current profile the basket shows 0 instead of being left out.
    const int fruit = profile ? profile->Inventory().GetQuantity() : 0;
    ShellUi::CreateLabel(parent, "FruitCount", std::to_string(fruit), 40, Palette::Ink, {-410, -350},
                         {90, 56})
        .SetBold(true);
}

void BuildBurrowDoor(Transform& parent, const HubEntryLayout& layout, SkateLevelsProgressionLoader& loader) {
    ShellUi::CreatePicture(parent, "BurrowDoor", layout.burrowPicture, {500, -300}, {150, 150});
    EntranceButton(parent, layout.burrow, ELevelType::COUNT, loader, {350, -330}, {190, 64});
}

// Back to the level menu of the last activity played, once one was.
void BuildLastLevelMenu(Transform& parent) {
    const LevelSession* session = LevelSession::Instance();
    // Here the button is not created at all, unlike Play, which is built and then hidden.
    if (!session || session->NumberOfSessionsSinceStartup() == 0) return;
    Button& button = ShellUi::CreateButton(parent, "LastLevelMenu", "Mes derniers niveaux", Palette::Violet,
                                           {0, -330}, {380, 70});
    if (Text* label = button.GetComponentInChildren<Text>()) label->SetFontSize(30);
    LevelMenuOpener& opener = button.gameObject().AddComponent<LevelMenuOpener>();
    Ref<LevelMenuOpener> open(opener);
    button.onClick.Subscribe([open] {
        if (open) open->Open();
    });
}

} // namespace

RectTransform& BuildHubEntryScene(Scene& scene) {
    const HubEntryLayout layout = LoadLayout();
    const auto covers = Resources::Load<LevelTypeCoverDictionary>(LevelTypeCoverDictionary::PATH);
    ShellUi::CreateCamera(scene, Palette::Cream);
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Canvas");
    ShellUi::CreateBackground(canvas, layout.background);
    SkateLevelsProgressionLoader& loader = canvas.gameObject().AddComponent<SkateLevelsProgressionLoader>();
    loader.levelMenuSettings = LevelMenuSettings::Load();

    ShellUi::CreateLabel(canvas, "Title", "La rue de Quillane", 52, Palette::Ink, {0, 330}, {620, 80})
        .SetBold(true);
    Button& home =
        ShellUi::CreateButton(canvas, "HomeButton", "Accueil", Palette::Sky, {-500, 330}, {210, 84});
    home.gameObject().AddComponent<ChangeSceneButton>().sceneName = std::string(SceneLabel::Home);
    BuildPlayButton(canvas);

    // Filtered before the row is measured, so the houses left out leave no hole. The pointers lead
    // into `layout`, which must live until the cards are built.
    std::vector<const HubHouse*> houses;
    for (const HubHouse& house : layout.houses)
        if (HasLevels(house)) houses.push_back(&house);
    // The empty case is set apart because it would divide by zero.
    const float pitch =
        houses.empty() ? 0 : std::min(MaxHousePitch, HousesWidth / static_cast<float>(houses.size()));
    // Centre of the first card, half the row's span left of the middle: three houses at pitch 224
    // start at -224 and go on to 0 and 224; seven at 160 start at -480. The size is tested before
    // 1 is taken off, as an unsigned 0 - 1 would wrap to a huge number.
    float x = -pitch * static_cast<float>(houses.size() > 0 ? houses.size() - 1 : 0) / 2;
    for (const HubHouse* house : houses) {
        BuildHouse(canvas, *house, covers.get(), loader, x, pitch - HouseGap);
        x += pitch;
    }
    BuildBasket(canvas, layout);
    BuildBurrowDoor(canvas, layout, loader);
    BuildLastLevelMenu(canvas);
    return canvas;
}

} // namespace Quillane
