#pragma once

#include "platform/core/Ref.h"
#include "screens/AccountPage.h"

namespace Quillane {

class GameObject;
class IJsonWebRequest;
class InputField;
class Selectable;

// The forgotten password in two steps: the e-mail (the backend mails a code), then the code with the
// new password twice; a success panel ends it.
class ForgotPasswordMenu : public AccountPage {
public:
    static constexpr const char* PASSWORDS_DIFFER = "Les mots de passe ne correspondent pas.";

    Ref<GameObject> step1;
    Ref<GameObject> step2;
    Ref<GameObject> successPanel;
    Ref<InputField> email;
    Ref<Selectable> step1Submit;
    Ref<InputField> code;
    Ref<InputField> password;
    Ref<InputField> confirmation;
    Ref<Selectable> step2Submit;

    void SubmitStep1();
    void SubmitStep2();
    void Back();

protected:
    void OnEnable() override;

private:
    void ShowStep(int step);
    void SetStep1Enabled(bool enabled);
    void SetStep2Enabled(bool enabled);
    void OnForgotAnswer(const IJsonWebRequest& answer, const std::string& login);
    void OnResetAnswer(const IJsonWebRequest& answer);
};

} // namespace Quillane
