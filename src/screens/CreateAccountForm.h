#pragma once

#include "platform/core/Ref.h"
#include "screens/AccountPage.h"

#include <string>

namespace Quillane {

class IJsonWebRequest;
class InputField;
class AlertBox;
class ScreenSequencer;
class ShowPasswordButton;

// Account creation, a sequence of screens: the form (e-mail, password and its rules), then how to
// validate the address. The new password stays in memory (LastPassword) so that the parent, back
// from the validation e-mail, is signed in without typing it again.
class CreateAccountForm : public AccountPage {
public:
    // The password of an account created in this run, until the next successful sign-in.
    static inline std::string LastPassword;

    Ref<ScreenSequencer> sequence;
    Ref<InputField> email;
    Ref<InputField> password;
    Ref<ShowPasswordButton> showPassword;
    Ref<AlertBox> alert;
    Ref<GameObject> alertLayer; // dims the form while the alert shows

    void Submit();
    // Back, or the validation screen's way on: the sign-in page.
    void Back();
    void GoToResendValidation();

protected:
    void OnEnable() override;
    // Back from the mail application on the validation screen: on to sign-in, which signs in.
    void OnApplicationFocus(bool hasFocus) override;

private:
    void OnCreated(const IJsonWebRequest& answer, const std::string& login, const std::string& typed);
    void FocusIfEmpty(InputField& field);
    void ShowAlert(const std::string& text, const std::string& caption, bool success, bool leadsToSignIn);
};

} // namespace Quillane
