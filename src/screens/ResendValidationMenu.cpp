/*
 * Sends the typed address to the backend and turns the answer into an error, or into a
 * confirmation followed by a delayed return to sign-in. The processing flag blocks a second submit
 * until the answer arrives or the page is enabled again.
 */
#include "screens/ResendValidationMenu.h"

#include "backend/Account.h"
#include "backend/AccountErrorTexts.h"
#include "platform/gui/InputField.h"
#include "platform/io/SettingsStore.h"
#include "screens/IScreensBackend.h"

namespace Quillane {

void ResendValidationMenu::OnEnable() {
    if (email) email->SetTextWithoutNotify(SettingsStore::Main().GetString(Account::EMAIL_KEY));
    ClearMessage();
    SetProcessing(false);
}

void ResendValidationMenu::OnDisable() {
    _toSignIn.Stop();
}

void ResendValidationMenu::Submit() {
    // A new submit cancels the return left by an earlier success, so the page does not change
    // under it.
    _toSignIn.Stop();
    if (isProcessing() || !email) return;
    SetProcessing(true);
    Backend().ResendValidation(email->text(),
                               [page = Ref<ResendValidationMenu>(*this)](const IJsonWebRequest& a) {
                                   if (page) page->OnAnswer(a);
                               });
}

void ResendValidationMenu::OnAnswer(const IJsonWebRequest& answer) {
    SetProcessing(false);
    if (IScreensBackend::Failed(answer)) {
        ShowMessage(AccountErrorTexts::ResendValidation(answer), homeSettings.errorColor);
        return;
    }
    ShowMessage(AccountErrorTexts::VALIDATION_SENT, homeSettings.successColor);
    _toSignIn = Invoke(homeSettings.backToSignInDelay, [this] { ShowPage(EHomePage::SignIn); });
}

void ResendValidationMenu::Back() {
    ShowPage(EHomePage::SignIn);
}

} // namespace Quillane
