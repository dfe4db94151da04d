/*
 * Builds the forgotten-password page: a card with three overlapping full-size panels, plus a
 * message line and a back link that belong to the card itself. Controls are stored in the
 * ForgotPasswordMenu, which reads the fields, disables them during a request and decides which
 * panel is visible. Clicks and the Enter key lead to the same submit methods, so both pass the
 * same checks.
 */
#include "screens/ForgotPasswordMenuPanel.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/AccountPagePanel.h"
#include "screens/CredentialFieldsPanel.h"
#include "screens/ForgotPasswordMenu.h"
#include "screens/ScreensUi.h"

namespace Quillane {

using namespace ScreensUi;

ForgotPasswordMenu& BuildForgotPasswordMenu(RectTransform& pages) {
    RectTransform& page = CreatePage(pages, "ForgotPasswordPage");
    auto& menu = page.gameObject().AddComponent<ForgotPasswordMenu>();
    RectTransform& card = CreateControlsCard(page, menu, {720, 760});
    CreateTitle(card, "Mot de passe oublié", {0, 310}, {640, 70});

    // All three panels fill the same card. None is hidden here: the menu's ShowStep leaves one
    // active when the page is enabled.
    RectTransform& step1 = ShellUi::CreateFill(card, "Step1");
    CreateParagraph(step1, "Step1Text", "Indiquez l’email de votre compte : nous vous envoyons un code.",
                    {0, 220}, {620, 80}, 26);
    InputField& email = CreateField(step1, "ForgotEmail", Localized("$Mail_PlaceholderText"), {0, 120},
                                    {FieldWidth, FieldHeight}, ContentType::EmailAddress);
    ShellUi::CreatePicture(step1, "Fenouil", "Mascot/fenouil", {0, 18}, {110, 130});
    Button& send = CreateButton(step1, "ForgotSubmit", "Recevoir un code", Palette::Sky, {0, -150},
                                {FieldWidth, ButtonHeight});
    OnClick(send, menu, [](ForgotPasswordMenu& m) { m.SubmitStep1(); });
    // Enter in the only field of this step does the same as the button.
    OnSubmit(email, menu, [](ForgotPasswordMenu& m) { m.SubmitStep1(); });
    menu.step1 = step1.gameObject();
    menu.email = email;
    menu.step1Submit = send;

    RectTransform& step2 = ShellUi::CreateFill(card, "Step2");
    CreateParagraph(step2, "Step2Text", "Saisissez le code reçu par email et votre nouveau mot de passe.",
                    {0, 235}, {620, 70}, 26);
    InputField& code =
        CreateField(step2, "ResetCode", "Le code reçu...", {0, 155}, {FieldWidth, FieldHeight});
    // The three fields are 87 apart: the code at 155, the password at 68, the confirmation at -19.
    // Moving one means moving the others.
    InputField& password = CreatePasswordField(step2, "ResetPassword", "Nouveau mot de passe...", 68);
    InputField& confirmation =
        CreatePasswordField(step2, "ResetConfirmation", "Le même, une seconde fois...", -19);
    Button& reset = CreateButton(step2, "ResetSubmit", "Changer le mot de passe", Palette::Sky, {0, -190},
                                 {FieldWidth, ButtonHeight});
    OnClick(reset, menu, [](ForgotPasswordMenu& m) { m.SubmitStep2(); });
    // Only the last field submits on Enter; in the code and password fields the step is still
    // incomplete.
    OnSubmit(confirmation, menu, [](ForgotPasswordMenu& m) { m.SubmitStep2(); });
    menu.step2 = step2.gameObject();
    menu.code = code;
    menu.password = password;
    menu.confirmation = confirmation;
    menu.step2Submit = reset;

    RectTransform& success = ShellUi::CreateFill(card, "Success");
    ShellUi::CreatePicture(success, "Fenouil", "Mascot/fenouil", {0, 130}, {200, 240});
    CreateParagraph(success, "SuccessText",
                    "Votre mot de passe a bien été changé. Vous pouvez vous connecter.", {0, -60}, {620, 90},
                    28);
    // The menu needs only the panel's object, as nothing in it is read or disabled.
    menu.successPanel = success.gameObject();

    // Both steps share this message, so it sits on the card and not in a panel. At -95 it falls
    // between the confirmation field at -19 and the submit buttons at -150 and -190.
    menu.message = CreateMessage(card, {0, -95});
    // Also on the card, so the way back to signing in remains on every step, including the success
    // panel, which has no button of its own.
    Button& back = CreateLinkButton(card, "ForgotBack", "Retour à la connexion", {0, -285}, {380, 72});
    OnClick(back, menu, [](ForgotPasswordMenu& m) { m.Back(); });
    return menu;
}

} // namespace Quillane
