/*
 * Drives a password reset through three panels, shown one at a time: the e-mail, the code with the
 * new password, the success. Each submit disables its controls, calls the backend and enables them
 * again on the answer; a failure keeps the step open with a message, a success moves on. The
 * address travels from the first step to the second through the settings store.
 */
#include "screens/ForgotPasswordMenu.h"

#include "backend/Account.h"
#include "backend/AccountErrorTexts.h"
#include "platform/core/GameObject.h"
#include "platform/gui/InputField.h"
#include "platform/io/SettingsStore.h"
#include "screens/IScreensBackend.h"

namespace Quillane {

namespace {

void EnableAll(std::initializer_list<Selectable*> controls, bool enabled) {
    for (Selectable* control : controls)
        if (control) control->SetInteractable(enabled);
}

} // namespace

void ForgotPasswordMenu::OnEnable() {
    // Each opening restarts at the e-mail, wherever the page was left.
    ShowStep(1);
}

void ForgotPasswordMenu::ShowStep(int step) {
    ClearMessage();
    if (step1) step1->SetActive(step == 1);
    if (step2) step2->SetActive(step == 2);
    if (successPanel) successPanel->SetActive(step == 3);
    if (step == 1) {
        if (email) email->SetTextWithoutNotify(SettingsStore::Main().GetString(Account::EMAIL_KEY));
        SetStep1Enabled(true);
    } else if (step == 2) {
        // Entering this step wipes the code and passwords of an earlier attempt.
        for (InputField* field : {code.get(), password.get(), confirmation.get()})
            if (field) field->SetTextWithoutNotify("");
        SetStep2Enabled(true);
    }
}

void ForgotPasswordMenu::SetStep1Enabled(bool enabled) {
    EnableAll({email.get(), step1Submit.get()}, enabled);
}

void ForgotPasswordMenu::SetStep2Enabled(bool enabled) {
    EnableAll({code.get(), password.get(), confirmation.get(), step2Submit.get()}, enabled);
}

void ForgotPasswordMenu::SubmitStep1() {
    // The interactable flag doubles as the guard against a second request while one is pending,
    // since Enter in the field also leads here.
    if (!email || !email->interactable()) return;
    SetStep1Enabled(false);
    const std::string login = email->text();
    // The answer may come after the page is gone, hence the tested reference. The login is copied
    // so that the address stored later is the one actually sent.
    Backend().ForgotPassword(login, [page = Ref<ForgotPasswordMenu>(*this), login](const IJsonWebRequest& a) {
        if (page) page->OnForgotAnswer(a, login);
    });
}

void ForgotPasswordMenu::OnForgotAnswer(const IJsonWebRequest& answer, const std::string& login) {
    SetStep1Enabled(true);
    if (IScreensBackend::Failed(answer)) {
        ShowMessage(AccountErrorTexts::ForgotPassword(answer), homeSettings.errorColor);
        return;
    }
    // Stored only once the backend has accepted it; SubmitStep2 reads it back from here.
    SettingsStore::Main().SetString(Account::EMAIL_KEY, login);
    ShowStep(2);
}

void ForgotPasswordMenu::SubmitStep2() {
    if (!code || !password || !confirmation || !password->interactable()) return;
    // Compared before anything is disabled or sent, so a mismatch leaves the fields ready for
    // correction.
    if (password->text() != confirmation->text()) {
        ShowMessage(PASSWORDS_DIFFER, homeSettings.errorColor);
        return;
    }
    ClearMessage();
    SetStep2Enabled(false);
    Backend().ResetPassword(SettingsStore::Main().GetString(Account::EMAIL_KEY), code->text(),
                            password->text(),
                            [page = Ref<ForgotPasswordMenu>(*this)](const IJsonWebRequest& a) {
                                if (page) page->OnResetAnswer(a);
                            });
}

void ForgotPasswordMenu::OnResetAnswer(const IJsonWebRequest& answer) {
    SetStep2Enabled(true);
    if (IScreensBackend::Failed(answer)) {
        ShowMessage(AccountErrorTexts::ResetPassword(answer), homeSettings.errorColor);
        return;
    }
    ShowStep(3);
}

void ForgotPasswordMenu::Back() {
    ShowPage(EHomePage::SignIn);
}

} // namespace Quillane
