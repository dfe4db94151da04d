/*
 * Builds the level menu scene in code and wires its widgets into a LevelMenu component. The cover
 * of LevelMenu::LevelType is looked up once at the start, so the type must be chosen before the
 * scene is built. The component is added early and its references are filled in as the widgets are
 * made. The cards come later, when LevelMenu::Start calls the makeCard function stored here.
 */
#include "progression/LevelMenuScene.h"

#include "app/ChangeSceneButton.h"
#include "app/Palette.h"
#include "app/SceneLabel.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Mask.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "progression/LevelMenu.h"
#include "progression/LevelMenuFade.h"
#include "progression/LevelMenuItem.h"
#include "progression/LevelTypeInfo.h"
#include "ui/FadeAnimation.h"

#include <string>

namespace Quillane {

namespace {

constexpr Vector2 CardSize{210, 250};
// A card enlarged to 1.3 is 273 wide, so even two such neighbours would not touch at this pitch.
constexpr float CardPitch = 300;
constexpr float TitleBar = 96; // the card's lower band, coloured by the score, that holds the title

// One level's card: a white face with the type's picture and the title on the score's bar.
LevelMenuItem& BuildCard(RectTransform& row, const std::shared_ptr<IGameData>& record,
                         const LevelTypeCover* cover) {
    // The record is used at once, so it must not be null.
    const std::string name = "Card " + record->AssetName();
    Image& face = ShellUi::CreatePanel(row, name, Palette::Hex(0xFFFFFF), {}, CardSize);
    RectTransform& rect = face.rectTransform();
    // Anchored to the row's left edge, because LevelMenu places cards by their distance from it; a
    // centred anchor would shift them as the row widens.
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    GameObject& object = rect.gameObject();
    LevelMenuItem& card = object.AddComponent<LevelMenuItem>();
    // The picture is 140 by 114 with its centre raised by 52, so it spans -5 to 109 and keeps 16
    // units from both the card's top at 125 and the bar's top at -21.
    if (cover)
        ShellUi::CreatePicture(rect, "Picture", cover->_sprite, {0, TitleBar / 2 + 4},
                               {CardSize.x - 70, CardSize.y - TitleBar - 40});
    // The centre lies at -(250 - 96) / 2 + 8 = -69, so the bar spans -117 to -21, with an 8 unit
    // margin below and at both sides.
    Image& bar = ShellUi::CreatePanel(rect, "Bar", Palette::Hex(0x9AA0A6),
                                      {0, -(CardSize.y - TitleBar) / 2 + 8}, {CardSize.x - 16, TitleBar});
    // The bar must not take presses meant for the face, which is the button's graphic.
    bar.SetRaycastTarget(false);
    card.progressBar = bar;
    Text& title = ShellUi::CreateLabel(bar.rectTransform(), "Title", "", 40, Palette::Hex(0xFFFFFF), {},
                                       {CardSize.x - 36, TitleBar - 16});
    title.SetBold(true);
    title.SetBestFit(true, 28, 40); // never smaller than a child's text may be
    card.title = title;
    // The 48 unit lock is centred at (77, 97), which leaves 4 units to the card's top and right
    // edges.
    GameObject& lock = ShellUi::CreatePicture(rect, "Locked", "UI/LevelMenu/lock",
                                              {CardSize.x / 2 - 28, CardSize.y / 2 - 28}, {48, 48})
                           .gameObject();
    lock.SetActive(false);
    card.locked = lock;
    // The button has to sit on the same object as the LevelMenuItem, since LevelMenu::Start finds
    // it there with GetComponent to attach the click.
    Button& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    return card;
}

Button& RoundButton(Transform& parent, const char* name, const char* label, Vector2 position) {
    Button& button = ShellUi::CreateButton(parent, name, label, Palette::Sky, position, {96, 96});
    if (Text* text = button.GetComponentInChildren<Text>()) text->SetFontSize(56);
    return button;
}

// Takes its colours from menu.settings, so the settings must be loaded first or the legend would
// not match the cards.
void BuildLegend(Transform& parent, LevelMenu& menu) {
    RectTransform& legend = ShellUi::CreateRect(parent, "Legend", {0, -330}, {900, 70});
    const struct {
        const std::string& color;
        const char* text;
    } entries[] = {{menu.settings.badColor, "À découvrir"},
                   {menu.settings.mediumColor, "En cours"},
                   {menu.settings.goodColor, "Réussi"}};
    // The columns are centred on -300, 0 and 300. In each, the swatch ends at x - 66 and the label
    // begins at x - 60, which leaves a gap of 6.
    float x = -300;
    for (const auto& entry : entries) {
        ShellUi::CreatePanel(legend, entry.text, LevelMenuSettings::ColorOf(entry.color), {x - 90, 0},
                             {48, 48})
            .SetRaycastTarget(false);
        ShellUi::CreateLabel(legend, std::string(entry.text) + " label", entry.text, 30, Palette::Ink,
                             {x + 40, 0}, {200, 60}, TextAnchor::MiddleLeft);
        x += 300;
    }
    // LevelMenu hides the legend in Start and shows it again once scores arrive.
    menu.legend = legend.gameObject();
}

void BuildFade(Scene& scene) {
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "LevelMenuFade", 500);
    Image& shade = ShellUi::CreateShade(canvas, "Fade", Palette::Cream);
    GameObject& object = shade.gameObject();
    object.AddComponent<CanvasGroup>();
    FadeAnimation& animation = object.AddComponent<FadeAnimation>();
    animation.defaultFadeDuration = 0.5f;
    LevelMenuFade& fade = object.AddComponent<LevelMenuFade>();
    fade.fade = animation;
}

} // namespace

void BuildLevelMenuScene(Scene& scene) {
    auto covers = Resources::Load<LevelTypeCoverDictionary>(LevelTypeCoverDictionary::PATH);
    const LevelTypeCover* cover = covers ? covers->TryGetValue(LevelMenu::LevelType) : nullptr;
    Camera& camera = ShellUi::CreateCamera(scene, Palette::Cream);
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Canvas");
    GameObject& root = canvas.gameObject();
    LevelMenu& menu = root.AddComponent<LevelMenu>();
    menu.settings = LevelMenuSettings::Load();
    // The menu shares ownership of the dictionary because cover points into it and makeCard keeps
    // that pointer; replacing menu.covers alone could leave the pointer dangling.
    menu.covers = covers;
    menu.camera = camera;
    menu.cardPitch = CardPitch;

    // A first picture only: LevelMenu::ShowCover replaces it with one loaded at the on-screen size
    // when a cover exists.
    Image& picture =
        ShellUi::CreatePicture(canvas, "Cover", cover ? cover->_sprite : "", {-470, 275}, {170, 170});
    menu.cover = picture;
    // The cover's text colour belongs with the cover's background colour, which the menu applies
    // in Start; without a cover, Ink stands on the Cream background.
    const Color ink = cover ? LevelMenuSettings::ColorOf(cover->_textColor) : Palette::Ink;
    // The title and the description are created empty and filled by ShowCover.
    Text& title =
        ShellUi::CreateLabel(canvas, "Title", "", 60, ink, {-100, 305}, {560, 80}, TextAnchor::MiddleLeft);
    title.SetBold(true);
    menu.title = title;
    Text& description = ShellUi::CreateLabel(canvas, "Description", "", 28, ink, {-100, 225}, {560, 80},
                                             TextAnchor::UpperLeft);
    description.SetWordWrap(true);
    menu.description = description;
    Button& home =
        ShellUi::CreateButton(canvas, "HomeButton", "Retour", Palette::Raspberry, {470, 300}, {220, 90});
    home.gameObject().AddComponent<ChangeSceneButton>().sceneName = std::string(SceneLabel::Skate);

    // This panel carries the mask and the scroll rect; an alpha of 0.01 leaves it practically
    // invisible.
    Image& view = ShellUi::CreateShade(canvas, "Levels", Color{1, 1, 1, 0.01f});
    RectTransform& viewRect = view.rectTransform();
    // With both anchors at one point, the size delta is the view's actual size, 1100 by 400.
    viewRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    viewRect.SetSizeDelta({1100, 400});
    viewRect.SetAnchoredPosition({0, -50});
    view.gameObject().AddComponent<Mask>();
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    // The width is provisional: LevelMenu::Start replaces it once the number of levels is known.
    RectTransform& row = ShellUi::CreateRect(viewRect, "Row", {}, {1100, 400});
    row.SetAnchors({0, 0.5f}, {0, 0.5f});
    // With anchor and pivot on the left, widening the row extends it to the right and the first
    // card keeps its place.
    row.SetPivot({0, 0.5f});
    row.SetAnchoredPosition({0, 0});
    scroll.SetContent(&row);
    scroll.SetViewport(&viewRect);
    scroll.SetVertical(false);
    menu.scrollView = scroll;
    menu.content = row;
    menu.makeCard = [cover](RectTransform& cards,
                            const std::shared_ptr<IGameData>& record) -> LevelMenuItem& {
        return BuildCard(cards, record, cover);
    };

    Button& previous = RoundButton(canvas, "PreviousPage", "‹", {-570, -50});
    // The menu is captured by reference because the button sits under the same canvas object that
    // carries it.
    previous.onClick.Subscribe([&menu] { menu.PreviousPage(); });
    menu.previousButton = previous.gameObject();
    Button& next = RoundButton(canvas, "NextPage", "›", {570, -50});
    next.onClick.Subscribe([&menu] { menu.NextPage(); });
    menu.nextButton = next.gameObject();
    BuildLegend(canvas, menu);
    BuildFade(scene);
}

} // namespace Quillane
