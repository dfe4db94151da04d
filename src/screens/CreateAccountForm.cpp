/*
 * Sends a new account to the backend and moves between the form and the validation screen by its
 * answer. Submit locks the page and starts the call; OnCreated unlocks it, then either shows an
 * alert or records the account and advances. Regained focus, the screens' buttons and an alert
 * that leads to sign-in all leave through Back. Callbacks hold Ref handles, so a late answer to a
 * destroyed page does nothing.
 */
#include "screens/CreateAccountForm.h"

#include "alerts/AlertBox.h"
#include "app/Analytics.h"
#include "backend/Account.h"
#include "backend/AccountErrorTexts.h"
#include "platform/core/GameObject.h"
#include "platform/gui/InputField.h"
#include "platform/io/SettingsStore.h"
#include "screens/IScreensBackend.h"
#include "screens/ShowPasswordButton.h"
#include "ui/ScreenSequencer.h"

namespace Quillane {

void CreateAccountForm::OnEnable() {
    if (sequence) sequence->SetCurrentScreen(0);
    if (email) email->SetTextWithoutNotify("");
    if (password) password->SetTextWithoutNotify("");
    if (showPassword) showPassword->Hide();
    SetProcessing(false);
    if (email) FocusIfEmpty(*email);
}

void CreateAccountForm::FocusIfEmpty(InputField& field) {
    // The field is tested again when the delay ends: by then the page may be hidden or the user
    // may have typed something.
    Invoke(homeSettings.focusDelay, [field = Ref<InputField>(field)] {
        if (field && field->isActiveAndEnabled() && field->text().empty()) field->Select();
    });
}

void CreateAccountForm::Submit() {
    // Both the button and Enter lead here, so the processing flag keeps a second press from
    // creating a second request.
    if (isProcessing() || !email || !password) return;
    SetProcessing(true);
    // Copies, so that the answer is matched with what was sent even if the fields are emptied
    // meanwhile.
    const std::string login = email->text(), typed = password->text();
    Backend().CreateAccount(
        login, typed, [page = Ref<CreateAccountForm>(*this), login, typed](const IJsonWebRequest& answer) {
            if (page) page->OnCreated(answer, login, typed);
        });
}

void CreateAccountForm::OnCreated(const IJsonWebRequest& answer, const std::string& login,
                                  const std::string& typed) {
    SetProcessing(false);
    if (IScreensBackend::Failed(answer)) {
        if (const auto shown = AccountErrorTexts::CreateAccount(answer))
            ShowAlert(shown->text, shown->closeCaption, shown->success, shown->leadsToSignIn);
        return;
    }
    SettingsStore::Main().SetString(std::string(Account::EMAIL_KEY), login);
    LastPassword = typed;
    Analytics::Instance().TrackEvent("accountCreation.success");
    MarkGuestPartFinished();
    if (sequence) sequence->NextScreen();
}

void CreateAccountForm::OnApplicationFocus(bool hasFocus) {
    // Screen 0 is the form; only a later screen with a remembered password moves on when focus
    // returns.
    if (hasFocus && isActiveAndEnabled() && sequence && sequence->CurrentScreen() > 0 &&
        !LastPassword.empty())
        Back();
}

void CreateAccountForm::ShowAlert(const std::string& text, const std::string& caption, bool success,
                                  bool leadsToSignIn) {
    if (!alert) return;
    if (alertLayer) alertLayer->SetActive(true);
    alert->Display(text, success ? EMessageType::Success : EMessageType::Error, caption);
    alert->SetCaptionColor(success ? homeSettings.successColor : homeSettings.errorColor);
    // The handler must know its own subscription number, which exists only after Subscribe
    // returns; the shared token lets it read the number later and unsubscribe, so each alert is
    // handled once.
    auto token = std::make_shared<Subscription>(0);
    *token = alert->Closed.Subscribe([page = Ref<CreateAccountForm>(*this), token, leadsToSignIn] {
        if (!page) return;
        page->alert->Closed.Unsubscribe(*token);
        if (page->alertLayer) page->alertLayer->SetActive(false);
        if (leadsToSignIn) page->Back();
    });
}

void CreateAccountForm::Back() {
    if (sequence) sequence->SetCurrentScreen(0);
    ShowPage(EHomePage::SignIn);
}

void CreateAccountForm::GoToResendValidation() {
    ShowPage(EHomePage::ResendValidation);
}

} // namespace Quillane
