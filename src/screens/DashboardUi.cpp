/*
 * Creates the dashboard's widgets in their starting state, leaving the figures to the caller.
 * Cards and notes are complete once made, while chips, gauges, picture places and empty-state
 * lines start blank, empty, see-through or hidden until data arrives. Widgets that only display
 * something have raycasts switched off, so they do not catch taps meant for what lies beneath.
 * Each builder returns the part that the caller will change later.
 */
#include "screens/DashboardUi.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/ProfileProgressionPhoneme.h"
#include "screens/ScreensUi.h"

namespace Quillane::DashboardUi {

namespace {
constexpr Color Grey = Palette::Hex(0x6B6F80);
}

RectTransform& CreateCard(Transform& parent, std::string name, std::string heading, Vector2 position,
                          Vector2 size) {
    RectTransform& card = ScreensUi::CreateCard(parent, std::move(name), position, size);
    // The heading's centre is 24 below the card's top edge: in a card 300 by 200 it lies at y =
    // 76, spans 60 to 92, and is 260 wide, which leaves 20 on each side.
    Text& title = ShellUi::CreateLabel(card, "Heading", std::move(heading), 22, Grey, {0, size.y / 2 - 24},
                                       {size.x - 40, 32}, TextAnchor::MiddleLeft);
    title.SetBold(true);
    return card;
}

Text& CreateNote(Transform& parent, std::string name, std::string text, Vector2 position, Vector2 size,
                 float fontSize) {
    Text& note = ShellUi::CreateLabel(parent, std::move(name), std::move(text), fontSize, Grey, position,
                                      size, TextAnchor::MiddleLeft);
    note.SetWordWrap(true);
    return note;
}

ProfileProgressionPhoneme& CreateChip(Transform& parent, std::string name, Vector2 position, float size,
                                      const std::shared_ptr<const FloatColorDictionary>& colors) {
    Image& chip =
        ShellUi::CreatePanel(parent, std::move(name), Palette::Hex(0xB9B4A8), position, {size, size});
    chip.SetRaycastTarget(false);
    auto& phoneme = chip.gameObject().AddComponent<ProfileProgressionPhoneme>();
    phoneme.background = chip;
    Text& caption = ShellUi::CreateLabel(chip.transform(), "Caption", "", size * 0.5f, Palette::Hex(0xFFFFFF),
                                         {}, {size - 6, size - 6});
    caption.SetBold(true);
    // The caption scales with the chip: at the usual size of 58 it may shrink from 29 to 14.5 to
    // fit a box 52 wide.
    caption.SetBestFit(true, size * 0.25f, size * 0.5f);
    phoneme.caption = caption;
    // The colour table is shared by pointer, so many chips can use one table without copying it.
    phoneme.m_scoreColors = colors;
    return phoneme;
}

GameObject& CreateEmptyState(Transform& parent, std::string name, std::string text, Vector2 position,
                             Vector2 size) {
    Text& line = ShellUi::CreateLabel(parent, std::move(name), std::move(text), 24, Grey, position, size);
    line.SetWordWrap(true);
    line.gameObject().SetActive(false);
    return line.gameObject();
}

Image& CreatePicturePlace(Transform& parent, std::string name, Vector2 position, Vector2 size) {
    auto& image =
        ShellUi::CreateRect(parent, std::move(name), position, size).gameObject().AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    // An image without a picture would otherwise show as a plain block; whoever sets the picture
    // must also set a visible colour.
    image.SetColor(Color::Clear);
    return image;
}

Image& CreateGauge(Transform& parent, std::string name, Color color, Vector2 position, Vector2 size) {
    // The track is made first so that the fill lies over it, and while name is still intact: the
    // fill's creation moves it away.
    ShellUi::CreatePanel(parent, name + "Track", Palette::Hex(0xEDE7DA), position, size)
        .SetRaycastTarget(false);
    Image& fill = ShellUi::CreatePanel(parent, std::move(name), color, position, size);
    fill.SetRaycastTarget(false);
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    // The fill keeps the track's full size and only the amount drawn changes: 0.25 on a gauge 200
    // wide shows 50 units.
    fill.SetFillAmount(0);
    return fill;
}

} // namespace Quillane::DashboardUi
