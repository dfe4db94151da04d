/*
 * Builds the whole scene in code: camera, canvas, header buttons and the two menus, which lie on
 * the same canvas and are shown in turn. The builders create the widgets, add the components that
 * drive them and fill in those components' references; the behaviour itself lives in the
 * components. Both menus share one loaded collection of learning steps, and their steps or stones
 * are built from its entries in order. The cartridges are the exception: their builder is handed
 * over as a function, to be called when they are needed.
 */
#include "games/introduction/GamesIntroductionScene.h"

#include "app/ChangeSceneButton.h"
#include "app/Palette.h"
#include "app/SceneLabel.h"
#include "app/ShellUi.h"
#include "games/introduction/Crow.h"
#include "games/introduction/GamesIntroductionMenus.h"
#include "games/introduction/LearningStepsAnimationSetter.h"
#include "games/introduction/MiniGameCartridge.h"
#include "games/introduction/MiniGameCartridges.h"
#include "games/introduction/Steps.h"
#include "games/introduction/TopStep.h"
#include "games/introduction/TopSteps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/io/Resources.h"

#include <string>

namespace Quillane {

namespace {

constexpr Color White = Palette::Hex(0xFFFFFF);
constexpr Color Grey = Palette::Hex(0x6B6F80);
constexpr int PhonemeChips = 6;

// Subscribes a click that acts on a component. The closure holds a Ref and tests it at click time,
// so a target that is gone by then makes the click do nothing, where a captured reference would
// dangle.
template <typename T, typename F> void OnClick(Button& button, T& target, F action) {
    button.onClick.Subscribe([target = Ref<T>(target), action] {
        if (auto* t = target.get()) action(*t);
    });
}

// Colours of a step at rest and of the selected one. Both menus take them from here, so a step
// looks the same in either.
StepStatesCollection States() {
    StepStatesCollection states;
    states.passiveStepState = {Palette::Hex(0xFFFFFF), Palette::Hex(0xE3DCCB), Grey, Grey, Grey};
    states.activeStepState = {Palette::Violet, Palette::Hex(0x5E3AA0), White, White, White};
    return states;
}

TopStep& BuildTopStep(Transform& row, TopSteps& steps, int i) {
    // Steps sit 300 apart: four of them are centred at -450, -150, 150 and 450, which fills the
    // 1200 wide row with gaps of 16 between the 284 wide frames.
    const Vector2 at{-450.0f + 300.0f * static_cast<float>(i), 0};
    Image& frame = ShellUi::CreatePanel(row, "StepFrame" + std::to_string(i + 1), White, at, {284, 150});
    // The fill is 12 smaller than the frame both ways, which leaves a border of 6 in the frame's
    // colour. It takes no raycasts, so a press on it reaches the frame, the button's target
    // graphic.
    Image& fill = ShellUi::CreatePanel(frame.transform(), "StepFill", White, {}, {272, 138});
    fill.SetRaycastTarget(false);
    auto& step = frame.gameObject().AddComponent<TopStep>();
    step.frame = frame;
    step.fill = fill;
    Text& number = ShellUi::CreateLabel(fill.transform(), "StepNumber", "", 56, Grey, {-100, 18}, {60, 70});
    number.SetBold(true);
    step.idText = number;
    Text& title = ShellUi::CreateLabel(fill.transform(), "StepTitle", "", 26, Grey, {30, 28}, {200, 64},
                                       TextAnchor::MiddleLeft);
    title.SetBold(true);
    title.SetWordWrap(true);
    title.SetBestFit(true, 18, 26);
    step.titleText = title;
    step.ageRangeText = ShellUi::CreateLabel(fill.transform(), "StepAgeRange", "", 22, Grey, {30, -14},
                                             {200, 30}, TextAnchor::MiddleLeft);
    RectTransform& gauge = ShellUi::CreateRect(fill.transform(), "StepGauge", {0, -48}, {240, 18});
    ShellUi::CreatePanel(gauge, "StepGaugeTrack", Palette::Hex(0xFFFFFF, 0.35f), {}, {240, 18})
        .SetRaycastTarget(false);
    Image& level = ShellUi::CreatePanel(gauge, "StepGaugeFill", Palette::Sun, {}, {240, 18});
    level.SetRaycastTarget(false);
    level.SetType(Image::Type::Filled);
    level.SetFillMethod(Image::FillMethod::Horizontal);
    step.gauge = level;
    // The gauge object is the parent of both track and fill, so switching it off hides the whole
    // gauge, while step.gauge is just the part whose filled width shows the level.
    step.gaugeObject = gauge.gameObject();
    Button& button = frame.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&frame);
    OnClick(button, step, [](TopStep& s) { s.Select(); });
    // Steps are appended in build order, so an index in this list matches the index in the
    // collection.
    steps.steps.emplace_back(step);
    return step;
}

MiniGameCartridge& BuildCartridge(RectTransform& list, std::size_t index, std::size_t count) {
    constexpr float Width = 230, Pitch = 250;
    // Centres the cards around the middle of the list: four of them land at -375, -125, 125 and
    // 375. The halving is done in float, since integer division would shift an even count off
    // centre. The count must be at least 1, or the unsigned subtraction wraps.
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * Pitch;
    Button& button = ShellUi::CreateButton(list, "Cartridge" + std::to_string(index + 1), "", Palette::Sky,
                                           {x, 0}, {Width, 330});
    // Hides the button's own caption, as the card has its own labels. At this point no other text
    // has been added below the button, so the search can find just that caption; it relies on
    // CreateButton having made one.
    button.GetComponentInChildren<Text>(true)->gameObject().SetActive(false);
    auto& cartridge = button.gameObject().AddComponent<MiniGameCartridge>();
    cartridge.button = button;
    Image& back =
        ShellUi::CreatePanel(button.transform(), "CoverBackground", White, {0, 50}, {Width - 24, 190});
    back.SetRaycastTarget(false);
    cartridge.coverBackground = back;
    auto& picture = ShellUi::CreateRect(back.transform(), "Cover", {0, 14}, {150, 130})
                        .gameObject()
                        .AddComponent<Image>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    // Starts fully transparent, so no blank rectangle shows over the background until the picture
    // is given another colour.
    picture.SetColor(Color::Clear);
    cartridge.cover = picture;
    Text& name =
        ShellUi::CreateLabel(back.transform(), "CartridgeName", "", 26, Palette::Ink, {0, -72}, {200, 40});
    name.SetBold(true);
    name.SetBestFit(true, 18, 26);
    cartridge.nameText = name;
    Image& footer = ShellUi::CreatePanel(button.transform(), "Footer", White, {0, -100}, {Width - 24, 90});
    footer.SetRaycastTarget(false);
    Text& word =
        ShellUi::CreateLabel(footer.transform(), "FooterText", "", 24, Palette::Ink, {}, {Width - 40, 80});
    word.SetWordWrap(true);
    word.SetBestFit(true, 16, 24);
    cartridge.footerText = word;
    for (int i = 0; i < PhonemeChips; ++i) {
        // Lays the chips out in two rows of three: chip 4 has column 1 and row 2, so it lands at
        // (0, -22). Chips beyond the sixth would pile onto the second row. They cover the same
        // area as the footer text, so the two are not meant to be read together.
        const float cx = -68.0f + 68.0f * static_cast<float>(i % 3);
        const float cy = i < 3 ? 20.0f : -22.0f;
        Image& chip = ShellUi::CreatePanel(footer.transform(), "Phoneme" + std::to_string(i), Palette::Cream,
                                           {cx, cy}, {60, 38});
        chip.SetRaycastTarget(false);
        Text& label =
            ShellUi::CreateLabel(chip.transform(), "PhonemeLabel", "", 24, Palette::Ink, {}, {56, 36});
        label.SetBold(true);
        label.SetBestFit(true, 14, 24);
        cartridge.phonemeLabels.emplace_back(label);
    }
    OnClick(button, cartridge, [](MiniGameCartridge& c) { c.Play(); });
    return cartridge;
}

void BuildSelectionMenu(RectTransform& menu, const std::shared_ptr<LearningStepsCollection>& collection) {
    RectTransform& row = ShellUi::CreateRect(menu, "TopSteps", {0, 200}, {1200, 160});
    auto& steps = row.gameObject().AddComponent<TopSteps>();
    steps.collection = collection;
    steps.states = States();
    for (std::size_t i = 0; i < collection->learningSteps.size(); ++i)
        BuildTopStep(row, steps, static_cast<int>(i));
    RectTransform& list = ShellUi::CreateRect(menu, "MiniGameCartridges", {0, -110}, {1200, 340});
    auto& cartridges = list.gameObject().AddComponent<MiniGameCartridges>();
    cartridges.content = list;
    // Passed as a factory because the cards belong to the selected step, so neither their number
    // nor their positions are known while the scene is being built.
    cartridges.makeCartridge = &BuildCartridge;
    cartridges.covers = Resources::Load<LevelTypeCoverDictionary>(LevelTypeCoverDictionary::PATH);
    // Gives the row of steps access to the card list, so that selecting a step can change the
    // cards.
    steps.cartridges = cartridges;
    ShellUi::CreateLabel(menu, "CartridgesHint", "Touchez un jeu pour y jouer tout de suite.", 24, Grey,
                         {0, -320}, {900, 40});
}

void BuildMethodologyMenu(RectTransform& menu, const std::shared_ptr<LearningStepsCollection>& collection) {
    auto& path = menu.gameObject().AddComponent<Steps>();
    path.collection = collection;
    path.states = States();
    ShellUi::CreateLabel(
        menu, "MethodText",
        "Quatre étapes, des premières lettres à la lecture fluide : chaque enfant avance à son rythme.", 24,
        Grey, {0, 260}, {1200, 40});
    const std::size_t count = collection->learningSteps.size();
    // Each stone is 300 further right and 110 higher than the one before: four of them go from
    // (-450, -170) to (450, 160).
    for (std::size_t i = 0; i < count; ++i) {
        // Stepping stones rising from left to right.
        const Vector2 at{-450.0f + 300.0f * static_cast<float>(i), -170.0f + 110.0f * static_cast<float>(i)};
        Image& frame = ShellUi::CreatePanel(menu, "PathStep" + std::to_string(i + 1), White, at, {250, 120});
        frame.SetRaycastTarget(false);
        Image& fill = ShellUi::CreatePanel(frame.transform(), "PathFill", White, {}, {238, 108});
        fill.SetRaycastTarget(false);
        Steps::Item item;
        item.frame = frame;
        item.fill = fill;
        Text& number = ShellUi::CreateLabel(fill.transform(), "PathNumber", "", 48, Grey, {-84, 0}, {56, 70});
        number.SetBold(true);
        item.number = number;
        Text& title = ShellUi::CreateLabel(fill.transform(), "PathTitle", "", 24, Grey, {26, 0}, {160, 90},
                                           TextAnchor::MiddleLeft);
        title.SetBold(true);
        title.SetWordWrap(true);
        title.SetBestFit(true, 16, 24);
        item.title = title;
        item.arrowContainer = ShellUi::CreateRect(frame.transform(), "ArrowContainer", {0, -78}, {1, 1});
        // An empty anchor whose position is the crow's landing point. It lies 104 above the
        // stone's centre, 44 above its top edge; a crow 110 high centred there overlaps the stone
        // by 11 and so appears to stand on it.
        item.crowContainer = ShellUi::CreateRect(frame.transform(), "CrowContainer", {40, 104}, {1, 1});
        path.items.push_back(item);
    }
    Image& arrow = ShellUi::CreatePanel(menu, "StepArrow", Palette::Violet, {}, {22, 22});
    arrow.SetRaycastTarget(false);
    // Turns the square panel into a diamond.
    arrow.transform().SetLocalRotation(45);
    path.arrow = arrow.rectTransform();
    Image& crowPicture = ShellUi::CreatePicture(menu, "Crow", "UI/Introduction/crow", {}, {110, 110});
    auto& crow = crowPicture.gameObject().AddComponent<Crow>();
    path.crow = crowPicture.rectTransform();
    // Tells the crow where to land when a trigger is set. At that moment current() is still the
    // step being left, because the next one is selected after the landing. The result is a world
    // position, as the crow's move expects, and falls back to the origin when the steps or the
    // anchor are missing.
    crow.target = [steps = Ref<Steps>(path)](bool first) {
        const Steps* s = steps.get();
        if (!s || s->items.empty()) return Vector3{};
        // The remainder wraps the path: with four steps, step 1 leads to 2 and step 3 leads to 4 %
        // 4 = 0. The empty check above keeps the divisor from being zero.
        const std::size_t next = first ? 0 : static_cast<std::size_t>(s->current() + 1) % s->items.size();
        const RectTransform* container = s->items[next].crowContainer.get();
        return container ? container->position() : Vector3{};
    };
    auto& loop = menu.gameObject().AddComponent<LearningStepsAnimationSetter>();
    loop.crow = crow;
    loop.steps = path;
}

} // namespace

void BuildGamesIntroductionScene(Scene& scene) {
    ShellUi::CreateCamera(scene, Palette::Cream);
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Canvas");
    // Loaded once and shared, so both menus work on the same activity objects.
    auto collection = std::make_shared<LearningStepsCollection>(LearningStepsCollection::Load());
    Text& title = ShellUi::CreateLabel(canvas, "IntroductionTitle", "Les étapes de la méthode", 44,
                                       Palette::Ink, {-330, 345}, {560, 64}, TextAnchor::MiddleLeft);
    title.SetBold(true);
    Button& back =
        ShellUi::CreateButton(canvas, "HomeButton", "Retour", Palette::Raspberry, {535, 345}, {180, 72});
    back.gameObject().AddComponent<ChangeSceneButton>().sceneName = std::string(SceneLabel::Skate);

    // Placed on the canvas and not on a menu, since it must stay active whichever menu is switched
    // off.
    auto& menus = canvas.gameObject().AddComponent<GamesIntroductionMenus>();
    RectTransform& selection = ShellUi::CreateFill(canvas, "SelectionMenu");
    BuildSelectionMenu(selection, collection);
    RectTransform& methodology = ShellUi::CreateFill(canvas, "MethodologyMenu");
    BuildMethodologyMenu(methodology, collection);
    menus.selectionMenu = selection.gameObject();
    menus.methodologyMenu = methodology.gameObject();
    // The header fits on one line without overlap: the title ends at -50, this button spans -20 to
    // 180, the next 190 to 410 and the return button 445 to 625.
    Button& games =
        ShellUi::CreateButton(canvas, "GamesMenuButton", "Les jeux", Palette::Leaf, {80, 345}, {200, 72});
    OnClick(games, menus, [](GamesIntroductionMenus& m) { m.ShowSelectionMenu(); });
    Button& method =
        ShellUi::CreateButton(canvas, "MethodMenuButton", "La méthode", Palette::Sky, {300, 345}, {220, 72});
    OnClick(method, menus, [](GamesIntroductionMenus& m) { m.ShowMethodologyMenu(); });
    for (Button* button : {&back, &games, &method})
        button->GetComponentInChildren<Text>(true)->SetFontSize(30);
}

} // namespace Quillane
