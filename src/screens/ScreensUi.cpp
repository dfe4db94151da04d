/*
 * Builds the account screens' controls on top of ShellUi, adding state colours, text fitting,
 * shadows, borders and focus rings. Sibling order matters: a shadow or border is created before
 * the face it belongs to, and a ring is moved to its control's index, so the face is drawn on top.
 * Fields and buttons share the same colour and ring helpers, which keeps their states alike.
 */
#include "screens/ScreensUi.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/FocusRing.h"

namespace Quillane::ScreensUi {

namespace {

constexpr float RingWidth = 6;

// The state colours of every control: hover and press visibly darker, disabled pale.
ColorBlock StateColors() {
    ColorBlock colors;
    colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    colors.pressedColor = {0.72f, 0.72f, 0.72f, 1};
    colors.selectedColor = Color::White; // the focus ring shows the selection
    colors.disabledColor = {0.85f, 0.85f, 0.85f, 0.45f};
    return colors;
}

// A sun-coloured ring behind the control, shown while it has the keyboard.
void AddFocusRing(Transform& parent, RectTransform& control, Vector2 position, Vector2 size) {
    // The ring is larger than the control by RingWidth on every side: a 64 high button gets a 76
    // high ring, of which 6 units show above and below.
    Image& ring = ShellUi::CreatePanel(parent, control.gameObject().name() + "Focus", Palette::Sun, position,
                                       {size.x + 2 * RingWidth, size.y + 2 * RingWidth});
    ring.SetRaycastTarget(false);
    // The ring is created after the control, so it would cover it; taking the control's index
    // pushes the control one place later, in front of the ring.
    ring.transform().SetSiblingIndex(control.GetSiblingIndex());
    ring.gameObject().SetActive(false);
    control.gameObject().AddComponent<FocusRing>().ring = ring.gameObject();
}

} // namespace

RectTransform& CreatePage(Transform& pages, std::string name) {
    RectTransform& page = ShellUi::CreateFill(pages, std::move(name));
    page.gameObject().SetActive(false);
    return page;
}

Image& CreateVeil(Transform& parent, std::string name, float alpha) {
    Image& veil =
        ShellUi::CreatePanel(parent, std::move(name), Palette::Hex(0x1E2340, alpha), {}, {1280, 800});
    veil.rectTransform().Stretch();
    // Once stretched to the parent, the veil is pushed 400 units past each edge. Over a 1280 × 800
    // parent it measures 2080 × 1600.
    veil.rectTransform().SetOffsetMin({-400, -400});
    veil.rectTransform().SetOffsetMax({400, 400});
    return veil;
}

RectTransform& CreateCard(Transform& parent, std::string name, Vector2 position, Vector2 size) {
    // Created before the card so that it lies behind, and 8 units lower so that its bottom edge
    // shows. The name is copied here because the card's creation below moves it away.
    ShellUi::CreatePanel(parent, name + "Shadow", Palette::Hex(0x1E2340, 0.12f), {position.x, position.y - 8},
                         size)
        .SetRaycastTarget(false);
    Image& card = ShellUi::CreatePanel(parent, std::move(name), Palette::Hex(0xFFFFFF), position, size);
    return card.rectTransform();
}

Text& CreateTitle(Transform& parent, std::string text, Vector2 position, Vector2 size, float fontSize) {
    Text& title =
        ShellUi::CreateLabel(parent, "Title", std::move(text), fontSize, Palette::Ink, position, size);
    title.SetBold(true);
    // Text that does not fit may shrink to 70 % of the asked size, so 40 goes down to 28 at the
    // lowest.
    title.SetBestFit(true, fontSize * 0.7f, fontSize);
    return title;
}

Text& CreateParagraph(Transform& parent, std::string name, std::string text, Vector2 position, Vector2 size,
                      float fontSize) {
    Text& paragraph = ShellUi::CreateLabel(parent, std::move(name), std::move(text), fontSize, Palette::Night,
                                           position, size);
    paragraph.SetWordWrap(true);
    paragraph.SetSupportRichText(true);
    paragraph.SetBestFit(true, fontSize * 0.7f, fontSize);
    return paragraph;
}

InputField& CreateField(Transform& parent, std::string name, std::string placeholder, Vector2 position,
                        Vector2 size, InputField::ContentType type) {
    // The frame is a larger panel behind the box: 4 units more in each direction leave a 2 unit
    // line on each side.
    ShellUi::CreatePanel(parent, name + "Border", Palette::Hex(0x9AA0B8), position, {size.x + 4, size.y + 4})
        .SetRaycastTarget(false);
    Image& box = ShellUi::CreatePanel(parent, name, Palette::Hex(0xFFFFFF), position, size);
    auto& field = box.gameObject().AddComponent<InputField>();
    field.SetTargetGraphic(&box);
    field.SetColors(StateColors());
    field.SetContentType(type);
    field.SetCaretColor(Palette::Ink);
    // Leaves margins of 24 units left and right and 6 above and below; a field 76 high has a text
    // area 64 high. The typed text and the placeholder share it, so they line up.
    const Vector2 inner{size.x - 48, size.y - 12};
    Text& text = ShellUi::CreateLabel(box.transform(), "Text", "", TextSize, Palette::Ink, {}, inner,
                                      TextAnchor::MiddleLeft);
    // Typed characters that look like markup must appear as typed.
    text.SetSupportRichText(false);
    Text& hint = ShellUi::CreateLabel(box.transform(), "Placeholder", std::move(placeholder), TextSize,
                                      Palette::Hex(0x6B7080), {}, inner, TextAnchor::MiddleLeft);
    hint.SetSupportRichText(false);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&hint);
    // Measured from the border, not the box, so that the ring shows its full width outside the
    // frame.
    AddFocusRing(parent, box.rectTransform(), position, {size.x + 4, size.y + 4});
    return field;
}

Button& CreateButton(Transform& parent, std::string name, std::string label, Color color, Vector2 position,
                     Vector2 size) {
    Button& button = ShellUi::CreateButton(parent, std::move(name), std::move(label), color, position, size);
    button.SetColors(StateColors());
    Text& text = LabelOf(button);
    text.SetFontSize(32);
    text.SetBestFit(true, 20, 32);
    auto& face = static_cast<RectTransform&>(text.transform());
    // Insets the label by 16 units at both ends, so that best fit shrinks it before it touches the
    // pill's edge.
    face.SetOffsetMin({16, 0});
    face.SetOffsetMax({-16, 0});
    AddFocusRing(parent, static_cast<RectTransform&>(button.transform()), position, size);
    return button;
}

Button& CreateLinkButton(Transform& parent, std::string name, std::string label, Vector2 position,
                         Vector2 size) {
    Button& button =
        CreateButton(parent, std::move(name), std::move(label), Palette::Hex(0xE9E4F5), position, size);
    LabelOf(button).SetColor(Palette::Ink);
    return button;
}

Text& LabelOf(Button& button) {
    // The button must have a Text among its children.
    return *button.gameObject().GetComponentInChildren<Text>(true);
}

} // namespace Quillane::ScreensUi
