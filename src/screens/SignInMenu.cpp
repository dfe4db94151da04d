/*
 * Runs sign-in from the page's fields, a stored connection key or a scanned QR text, all through
 * DoLogin. Its answer comes back to OnLogin, which either shows the error or starts the session
 * and opens profile selection. The processing flag is set before the request and cleared first
 * thing in the answer, so only one request runs at a time. CreateAccountForm::LastPassword carries
 * the password of a new account here and stays set until a sign-in succeeds, so coming back to the
 * application tries again.
 */
#include "screens/SignInMenu.h"

#include "app/Analytics.h"
#include "backend/Account.h"
#include "backend/AccountErrorTexts.h"
#include "platform/core/GameObject.h"
#include "platform/gui/InputField.h"
#include "platform/io/SettingsStore.h"
#include "screens/CreateAccountForm.h"
#include "screens/IScreensBackend.h"
#include "screens/SignInQrData.h"

namespace Quillane {

// Fills both fields without notifying listeners, then signs in by itself if it can. A password
// left by account creation wins over the connection key, and an open session stops it before any
// request. The key is reset before it is read below, so the order of these steps matters.
void SignInMenu::OnEnable() {
    Account& account = Account::Singleton();
    if (SignInEmail)
        SignInEmail->SetTextWithoutNotify(SettingsStore::Main().GetString(std::string(Account::EMAIL_KEY)));
    if (SignInPassword) SignInPassword->SetTextWithoutNotify(CreateAccountForm::LastPassword);
    ClearMessage();
    if (!account.GuestModeCompleted()) Account::SetConnectionKey("");
    if (account.HasSession) return;
    const bool passwordPending = !CreateAccountForm::LastPassword.empty();
    const std::string key = Account::ConnectionKey();
    if (passwordPending)
        DoLogin(std::string(), std::nullopt);
    else if (!key.empty())
        DoLogin(key, std::nullopt);
}

void SignInMenu::OnDisable() {
    _toCreateAccount.Stop();
    if (qrView) qrView->SetActive(false);
}

void SignInMenu::OnApplicationFocus(bool hasFocus) {
    // Back from the mail application after validating a new account: sign in with its password.
    if (hasFocus && isActiveAndEnabled() && !CreateAccountForm::LastPassword.empty()) DoLogin();
}

// Stopping the pending move to account creation comes first, so even a call dropped because a
// request is running cancels it.
void SignInMenu::DoLogin(std::optional<std::string> connectionKey, std::optional<std::string> qrData) {
    _toCreateAccount.Stop();
    if (isProcessing()) return;
    Account& account = Account::Singleton();
    MarkGuestPartFinished();
    SetProcessing(true);
    ClearMessage();
    const std::string key = connectionKey.value_or("");
    // Without a key, an earlier automatic profile choice is forgotten. This must precede the QR
    // block, which sets a new choice: a QR sign-in has no key and would otherwise lose its
    // profile.
    if (key.empty()) account.ResetAutoLoginProfile();
    // Parsing only fills in the e-mail and profile. When it fails, both are left alone and the raw
    // text is still sent, so this must also stay ahead of the move into Login.
    if (qrData) {
        if (const auto parsed = SignInQrData::Parse(*qrData)) {
            if (SignInEmail) SignInEmail->SetTextWithoutNotify(parsed->email);
            account.SetAutoLoginProfileId(parsed->profileId);
        }
    }
    const std::string email = SignInEmail ? SignInEmail->text() : std::string();
    const std::string password = SignInPassword ? SignInPassword->text() : std::string();
    // The answer may arrive after the page is destroyed, so the callback holds a Ref and checks it
    // rather than capturing this.
    Backend().Login(email, password, key, std::move(qrData),
                    [page = Ref<SignInMenu>(*this)](const IJsonWebRequest& answer,
                                                    const QuillaneAPI::LoginResultBody& result) {
                        if (page) page->OnLogin(answer, result);
                    });
}

void SignInMenu::OnLogin(const IJsonWebRequest& answer, const QuillaneAPI::LoginResultBody& result) {
    SetProcessing(false);
    if (IScreensBackend::Failed(answer)) {
        ShowMessage(AccountErrorTexts::Login(answer), homeSettings.errorColor);
        // Only errors that call for a new account schedule the page change; its handle is kept so
        // that a new attempt or leaving the page can cancel it.
        if (AccountErrorTexts::LoginOpensAccountCreation(answer))
            _toCreateAccount = Invoke(homeSettings.goBackToCreateAccountDelayAfterLoginError,
                                      [this] { ShowPage(EHomePage::CreateAccount); });
        return;
    }
    const std::string email = SignInEmail ? SignInEmail->text() : std::string();
    const std::string password = SignInPassword ? SignInPassword->text() : std::string();
    CreateAccountForm::LastPassword.clear();
    SettingsStore::Main().SetString(std::string(Account::EMAIL_KEY), email);
    Analytics::Instance().TrackEvent("signIn.sucess");
    Account::Singleton().StartSession(result.id, email, password, result.connectionKey, result);
    ShowPage(EHomePage::ProfileSelection);
}

void SignInMenu::OpenQrView() {
    if (qrView) qrView->SetActive(true);
}

void SignInMenu::GoToWelcome() {
    ShowPage(EHomePage::Welcome);
}

void SignInMenu::GoToCreateAccount() {
    ShowPage(EHomePage::CreateAccount);
}

void SignInMenu::GoToResendValidation() {
    ShowPage(EHomePage::ResendValidation);
}

void SignInMenu::GoToForgotPassword() {
    ShowPage(EHomePage::ForgotPassword);
}

} // namespace Quillane
