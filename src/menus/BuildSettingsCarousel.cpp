/*
 * Builds the carousel of activity cards in the settings panel: a swipe area, three cards and two
 * arrows. The covers of the activity types are loaded once, and the same list is given to every
 * card. The cards start with empty texts and no cover picture, and are registered in the settings
 * menu, which turns the pages when an arrow is clicked. The swipe detector sits on the same object
 * as that menu.
 */
#include "app/ContentPicture.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "menus/OverlayMenuSceneParts.h"
#include "menus/SettingsMenu.h"
#include "menus/SettingsMenuItem.h"
#include "menus/SwipeDetector.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/io/Resources.h"
#include "progression/LevelMenuSettings.h"
#include "progression/LevelTypeInfo.h"

#include <string>
#include <vector>

namespace Quillane::OverlayMenuParts {

namespace {

// The number of cards on screen, not of activity types; the positions are worked out from it.
constexpr int CardCount = 3;
constexpr Vector2 CardSize{268, 318};
// From centre to centre: with cards 268 wide, 22 is left between two neighbours.
constexpr float CardPitch = 290;
constexpr float CarouselY = -96;
constexpr Vector2 PictureSize{132, 132};

// Every activity type's cover, its picture made once at the cards' size.
std::vector<SettingsMenuItem::Icon> Icons() {
    // When the cover dictionary can't be loaded the list stays empty, and the carousel is still
    // built, with cards that have no icons.
    std::vector<SettingsMenuItem::Icon> icons;
    const auto covers = Resources::Load<LevelTypeCoverDictionary>(LevelTypeCoverDictionary::PATH);
    if (!covers) return icons;
    // Pictures are loaded in real pixels, not layout units: at a density of 2, a 132 by 132
    // picture is loaded at 264 by 264.
    const float density = ShellUi::PixelDensity();
    for (const LevelTypeCoverEntry& entry : covers->entries) {
        SettingsMenuItem::Icon icon;
        icon.type = entry.type;
        icon.cover._sprite = entry.cover._sprite;
        // The dictionary's colours go through ColorOf to become the colours the card's cover
        // holds.
        icon.cover._backgroundColor._color = LevelMenuSettings::ColorOf(entry.cover._backgroundColor);
        icon.cover._textColor._color = LevelMenuSettings::ColorOf(entry.cover._textColor);
        icon.cover.title = entry.cover.title;
        icon.picture = LoadContentPicture(entry.cover._sprite, static_cast<int>(PictureSize.x * density),
                                          static_cast<int>(PictureSize.y * density));
        icons.push_back(std::move(icon));
    }
    return icons;
}

SettingsMenuItem& BuildCard(RectTransform& carousel, int index,
                            const std::vector<SettingsMenuItem::Icon>& icons) {
    // Centres the cards on the carousel: for three, x is -290, 0 and 290. Dividing by 2.0f keeps
    // the half step an even count needs; four cards would start at -1.5 pitches, or -435.
    const float x = (static_cast<float>(index) - (CardCount - 1) / 2.0f) * CardPitch;
    Image& background = ShellUi::CreatePanel(carousel, "ActivityCard" + std::to_string(index), Palette::Cream,
                                             {x, 0}, CardSize);
    RectTransform& rect = background.rectTransform();
    GameObject& object = rect.gameObject();
    Button& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&background);
    SettingsMenuItem& item = object.AddComponent<SettingsMenuItem>();
    // The card gets the whole list, not one entry, because its activity is not fixed when it is
    // built.
    item.m_icons = icons;
    item.m_background = background;
    Image& cover =
        ShellUi::CreateRect(rect, "Cover", {0, 78}, PictureSize).gameObject().AddComponent<Image>();
    cover.SetPreserveAspect(true);
    // The cover lets taps through to the card's background, which is the button's graphic.
    cover.SetRaycastTarget(false);
    item.m_cover = cover;
    Text& title = ShellUi::CreateLabel(rect, "Title", "", 32, Palette::Ink, {0, -26}, {CardSize.x - 24, 48});
    title.SetBold(true);
    // The size may shrink from 32 to 28 so that a long title fits the card's width less 24.
    title.SetBestFit(true, 28, 32);
    item.m_title = title;
    // The description is the parents' reading: the picture and the title tell the child.
    Text& description =
        ShellUi::CreateLabel(rect, "Description", "", 19, Palette::Night, {0, -104}, {CardSize.x - 32, 96});
    description.SetWordWrap(true);
    description.SetBestFit(true, 15, 19);
    item.m_description = description;
    return item;
}

} // namespace

SettingsMenu& BuildSettingsCarousel(RectTransform& panel) {
    RectTransform& carousel = ShellUi::CreateRect(panel, "SettingsMenu", {0, CarouselY}, {PanelSize.x, 360});
    // Catches the rays between the cards, so a swipe anywhere on the carousel turns it.
    ShellUi::CreatePanel(carousel, "SwipeArea", Palette::Hex(0xFFFFFF, 0), {}, {PanelSize.x - 40, 360});
    GameObject& object = carousel.gameObject();
    object.AddComponent<SwipeDetector>();
    SettingsMenu& menu = object.AddComponent<SettingsMenu>();
    // Loaded before the loop, so the pictures are made once and not again for each card.
    const std::vector<SettingsMenuItem::Icon> icons = Icons();
    for (int i = 0; i < CardCount; ++i)
        menu.m_items.push_back(BuildCard(carousel, i, icons));

    Ref<SettingsMenu> turned(menu);
    // The empty label makes a plain picture button, with no room kept below it for text.
    Button& previous = IconButton(carousel, "PreviousPage", "", "UI/Menu/arrow_left", {-468, 0});
    previous.onClick.Subscribe([turned] {
        if (turned) turned->PreviousPage();
    });
    Button& next = IconButton(carousel, "NextPage", "", "UI/Menu/arrow_right", {468, 0});
    next.onClick.Subscribe([turned] {
        if (turned) turned->NextPage();
    });
    return menu;
}

} // namespace Quillane::OverlayMenuParts
