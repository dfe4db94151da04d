/*
 * Gives the account pages their shared plumbing; a missing host, indicator, controls group or
 * message label is skipped, so a page may be built without them.
 */
#include "screens/AccountPage.h"

#include "app/Home.h"
#include "backend/Account.h"
#include "platform/core/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "screens/ScreensBackend.h"

namespace Quillane {

void AccountPage::ShowPage(EHomePage page) {
    if (_home) _home->ShowPage(page);
}

void AccountPage::SetProcessing(bool processing) {
    // The flag is set before the widgets and without depending on them, since pages test it to
    // refuse a second call.
    _processing = processing;
    if (processingIndicator) processingIndicator->SetActive(processing);
    if (controls) controls->SetInteractable(!processing);
}

void AccountPage::ShowMessage(const std::string& text, Color color) {
    if (!message) return;
    message->SetText(text);
    message->SetColor(color);
}

void AccountPage::MarkGuestPartFinished() {
    Account::Singleton().SetGuestModeProgress(Account::GUEST_LEVEL_COUNT);
}

IScreensBackend& AccountPage::Backend() {
    return ScreensBackend::Get();
}

} // namespace Quillane
