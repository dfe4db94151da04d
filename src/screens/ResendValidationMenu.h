#pragma once

#include "platform/core/Ref.h"
#include "platform/core/TaskHandle.h"
#include "screens/AccountPage.h"

namespace Quillane {

class IJsonWebRequest;
class InputField;

// Sends the validation e-mail again; after its confirmation the sign-in page comes back by itself.
class ResendValidationMenu : public AccountPage {
public:
    Ref<InputField> email;

    void Submit();
    void Back();
    bool IsReturningToSignIn() const { return _toSignIn.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnswer(const IJsonWebRequest& answer);

    TaskHandle _toSignIn;
};

} // namespace Quillane
