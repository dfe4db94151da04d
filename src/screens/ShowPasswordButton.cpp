/*
 * Pushes one flag, _plain, to the field, the label and the eye through Refresh, so the three
 * always change together.
 */
#include "screens/ShowPasswordButton.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Text.h"

namespace Quillane {

void ShowPasswordButton::Start() {
    // Must come before Refresh, which overwrites the content type this test reads; a field that is
    // not a password field needs no button.
    if (!passwordField || !passwordField->isPassword()) {
        gameObject().SetActive(false);
        return;
    }
    Refresh();
}

void ShowPasswordButton::Switch() {
    _plain = !_plain;
    Refresh();
}

void ShowPasswordButton::Hide() {
    _plain = false;
    Refresh();
}

void ShowPasswordButton::Refresh() {
    if (passwordField)
        passwordField->SetContentType(_plain ? InputField::ContentType::Standard
                                             : InputField::ContentType::Password);
    if (label) label->SetText(_plain ? HIDE : SHOW);
    if (eye) eye->SetSprite(_plain ? openEye : closedEye);
}

} // namespace Quillane
