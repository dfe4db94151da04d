/*
 * Supplies small builders that the account pages combine: they create widgets under a given parent
 * and return them for the caller to wire. The card builder also hands its canvas group to the
 * page's logic, which is what lets SetProcessing stop the controls.
 */
#include "screens/AccountPagePanel.h"

#include "app/Localization.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/AccountPage.h"
#include "screens/ScreensUi.h"

namespace Quillane::ScreensUi {

std::string Localized(const char* key) {
    return Localization::GetTextContent(key).value_or("");
}

GameObject& CreateBusy(RectTransform& parent, const std::string& text, Vector2 size) {
    RectTransform& busy = ShellUi::CreateRect(parent, "Busy", {}, size);
    Image& veil = ShellUi::CreatePanel(busy, "BusyVeil", Palette::Hex(0xFFFFFF, 0.82f), {}, size);
    // The veil is as large as the overlay, so it catches taps over that whole area.
    veil.SetRaycastTarget(true); // nothing below takes a tap meanwhile
    Text& label = ShellUi::CreateLabel(busy, "BusyText", text, 32, Palette::Ink, {}, {size.x - 60, 80});
    label.SetBold(true);
    // Starts hidden; SetProcessing shows it once the caller has stored it as the page's
    // processingIndicator.
    busy.gameObject().SetActive(false);
    return busy.gameObject();
}

Text& CreateMessage(RectTransform& parent, Vector2 position, float width) {
    Text& message = CreateParagraph(parent, "Message", "", position, {width, 92}, 22);
    return message;
}

RectTransform& CreateControlsCard(RectTransform& page, AccountPage& logic, Vector2 size) {
    RectTransform& card = CreateCard(page, "Card", {0, -10}, size);
    logic.controls = card.gameObject().AddComponent<CanvasGroup>();
    return card;
}

} // namespace Quillane::ScreensUi
