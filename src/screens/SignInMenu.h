#pragma once

#include "platform/core/Ref.h"
#include "platform/core/TaskHandle.h"
#include "screens/AccountPage.h"
#include "wire/LoginResultBody.h"

#include <optional>
#include <string>

namespace Quillane {

class GameObject;
class IJsonWebRequest;
class InputField;

// The sign-in page: e-mail and password, or the connection key kept on the device (at once when the
// page shows), or a sign-in QR code. An unknown account leads to account creation a few seconds later.
class SignInMenu : public AccountPage {
public:
    static constexpr const char* CONNECTING = "Connexion en cours...";

    Ref<InputField> SignInEmail;
    Ref<InputField> SignInPassword;
    Ref<GameObject> qrView;

    // With neither argument, the sign-in button.
    void DoLogin(std::optional<std::string> connectionKey = std::nullopt,
                 std::optional<std::string> qrData = std::nullopt);
    void OpenQrView();
    // Back to the welcome page, where a family can also play without an account.
    void GoToWelcome();
    void GoToCreateAccount();
    void GoToResendValidation();
    void GoToForgotPassword();
    bool IsMovingToAccountCreation() const { return _toCreateAccount.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void OnLogin(const IJsonWebRequest& answer, const QuillaneAPI::LoginResultBody& result);

    TaskHandle _toCreateAccount;
};

} // namespace Quillane
