#pragma once

#include "platform/core/Ref.h"

#include <string>

namespace Quillane {

class InputField;
class RectTransform;
class ShowPasswordButton;

namespace ScreensUi {

// A password field; with `show`, a show-password button (an eye and its word) on its right.
InputField& CreatePasswordField(RectTransform& parent, std::string name, std::string placeholder, float y,
                                Ref<ShowPasswordButton>* show = nullptr);

// A title over the e-mail and password fields (named prefix + "Email" / "Password").
struct Credentials {
    InputField* email;
    InputField* password;
    Ref<ShowPasswordButton> show;
};
struct CredentialRows {
    float title, email, password;
};
Credentials CreateCredentials(RectTransform& parent, std::string title, const std::string& prefix,
                              CredentialRows y);

} // namespace ScreensUi
} // namespace Quillane
