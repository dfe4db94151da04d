/*
 * Builds a message box and runs its show and hide cycle. Create assembles it inactive, Display
 * fills and activates it, and both the button and the optional timer end in Close, which tells
 * subscribers.
 */
#include "alerts/AlertBox.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

namespace Quillane {

AlertBox& AlertBox::Create(Transform& parent) {
    Image& panel = ShellUi::CreatePanel(parent, "AlertBox", Palette::Cream, {}, {720, 320});
    auto& box = panel.gameObject().AddComponent<AlertBox>();
    box.caption = Ref<Text>(
        ShellUi::CreateLabel(panel.transform(), "Caption", "", 32, Color::Black, {0, 50}, {640, 160}));
    Button& close = ShellUi::CreateButton(panel.transform(), "Close", "", Palette::Sky, {0, -100}, {300, 90});
    box.closeCaption = Ref<Text>(close.GetComponentInChildren<Text>());
    // Captures a Ref and tests it, so a click does nothing once the box is gone.
    close.onClick.Subscribe([alert = Ref<AlertBox>(box)] {
        if (alert) alert->Close();
    });
    panel.gameObject().SetActive(false);
    return box;
}

void AlertBox::Display(const std::string& captionText, EMessageType type, const std::string& closeText,
                       float autoCloseDelay) {
    if (caption) caption->SetText(captionText);
    SetCaptionColor(messageTypesCollection.ColorOf(type));
    if (closeCaption) closeCaption->SetText(closeText);
    // Stops the timer of an earlier Display, which could otherwise close the new message too soon.
    _autoClose.Stop();
    gameObject().SetActive(true);
    if (autoCloseDelay > 0) _autoClose = Invoke(autoCloseDelay, [this] { Close(); });
}

void AlertBox::Close() {
    _autoClose.Stop();
    gameObject().SetActive(false);
    // Raised last, so subscribers find the box already inactive and may display it again.
    Closed.Invoke();
}

void AlertBox::SetCaptionColor(Color color) {
    if (caption) caption->SetColor(color);
}

} // namespace Quillane
