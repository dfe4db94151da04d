/*
 * Builds a full-screen popup and shows or hides it through its canvas's enabled flag alone, so its
 * object and the ConnectionChecker beside it stay active while it is hidden. Create lays out the
 * shade, the box and an optional button, then hands the references to the component.
 * SetOfflineAction later turns that button into a usable way out.
 */
#include "alerts/NotConnectedPopup.h"

#include "alerts/ConnectionChecker.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace Quillane {

namespace {
constexpr int POPUP_SORTING_ORDER = 900; // above the screens, below the connection error modal
}

NotConnectedPopup& NotConnectedPopup::Create(Scene& scene) {
    RectTransform& root = ShellUi::CreateCanvas(scene, "NotConnectedPopup", POPUP_SORTING_ORDER);
    ShellUi::CreateShade(root, "Shade", Palette::Hex(0x000000, 0.6f));
    Transform& box = ShellUi::CreatePanel(root, "Box", Palette::Cream, {}, {760, 340}).transform();
    ShellUi::CreateLabel(box, "Message", MESSAGE, 34, Palette::Ink, {0, 40}, {680, 180});
    Button& offline = ShellUi::CreateButton(box, "OfflineButton", "", Palette::Leaf, {0, -100}, {440, 88});
    // Stays inactive with an empty label until SetOfflineAction supplies both text and action.
    offline.gameObject().SetActive(false);
    auto& checker = root.gameObject().AddComponent<ConnectionChecker>();
    auto& popup = root.gameObject().AddComponent<NotConnectedPopup>();
    popup.connectionChecker = checker;
    popup.offlineButton = offline;
    return popup;
}

void NotConnectedPopup::AwakeInstance() {
    // References set beforehand are kept; only missing ones are looked up on the popup's own
    // object.
    if (!canvas) canvas = Ref<Canvas>(GetComponent<Canvas>());
    if (!connectionChecker) connectionChecker = Ref<ConnectionChecker>(GetComponent<ConnectionChecker>());
    if (canvas) canvas->SetEnabled(false);
}

void NotConnectedPopup::Show() {
    if (canvas) canvas->SetEnabled(true);
}

void NotConnectedPopup::Hide() {
    if (canvas) canvas->SetEnabled(false);
}

void NotConnectedPopup::SetOfflineAction(const std::string& label, std::function<void()> action) {
    Button* button = offlineButton.get();
    if (!button) return;
    // The button is still inactive on the first call, hence the lookup passing true; it is
    // activated last, once label and handler are in place.
    if (Text* text = button->gameObject().GetComponentInChildren<Text>(true)) text->SetText(label);
    button->onClick.Subscribe(std::move(action));
    button->gameObject().SetActive(true);
}

bool NotConnectedPopup::IsShown() const {
    // A popup without a canvas counts as hidden.
    return canvas && canvas->enabled();
}

} // namespace Quillane
