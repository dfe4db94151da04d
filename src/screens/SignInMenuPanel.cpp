/*
 * Lays out the sign-in page and connects its controls to a SignInMenu component. The component
 * comes first because the card, the click handlers and the QR view all need it. The fields,
 * message and progress text are then stored in the menu, which reads and updates them during a
 * sign-in. The QR view is built last, on the page rather than inside the card.
 */
#include "screens/SignInMenuPanel.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/AccountPagePanel.h"
#include "screens/CredentialFieldsPanel.h"
#include "screens/ScreensUi.h"
#include "screens/SignInMenu.h"
#include "screens/SignInQrViewPanel.h"

namespace Quillane {

using namespace ScreensUi;

SignInMenu& BuildSignInMenu(RectTransform& pages) {
    RectTransform& page = CreatePage(pages, "SignInPage");
    auto& menu = page.gameObject().AddComponent<SignInMenu>();
    // Also after a sign-out: the welcome page is where a family plays without an account.
    Button& back = CreateLinkButton(page, "SignInBack", "Retour", {-470, 330}, {160, 72});
    OnClick(back, menu, [](SignInMenu& m) { m.GoToWelcome(); });

    RectTransform& card = CreateControlsCard(page, menu, {720, 760});
    const Credentials credentials = CreateCredentials(card, "Se connecter", "SignIn", {310, 222, 125});
    InputField& password = *credentials.password;
    menu.SignInEmail = *credentials.email;
    menu.SignInPassword = password;
    menu.message = CreateMessage(card, {0, 38});
    // Sits where the message does, at height 38, and starts inactive; the menu gets it as its
    // processing indicator.
    Text& connecting = CreateParagraph(card, "Connecting", Localized("$Loading"), {0, 38}, {620, 60}, 28);
    connecting.SetColor(Palette::Ink);
    connecting.gameObject().SetActive(false);
    menu.processingIndicator = connecting.gameObject();

    Button& submit = CreateButton(card, "SignInButton", Localized("$ConnectButton"), Palette::Sky, {0, -55},
                                  {FieldWidth, ButtonHeight});
    OnClick(submit, menu, [](SignInMenu& m) { m.DoLogin(); });
    // Submitting the password field does the same as the button; DoLogin ignores the second call
    // if both arrive while a request runs.
    OnSubmit(password, menu, [](SignInMenu& m) { m.DoLogin(); });
    Button& create = CreateButton(card, "GoToCreateAccountButton", "Créer un compte", Palette::Leaf,
                                  {0, -150}, {FieldWidth, 80});
    OnClick(create, menu, [](SignInMenu& m) { m.GoToCreateAccount(); });
    // The two links share one row: centres at -142 and 142 with width 276 cover -280 to -4 and 4
    // to 280, leaving a gap of 8.
    Button& forgot =
        CreateLinkButton(card, "ForgotPasswordButton", "Mot de passe oublié ?", {-142, -245}, {276, 68});
    OnClick(forgot, menu, [](SignInMenu& m) { m.GoToForgotPassword(); });
    Button& resend =
        CreateLinkButton(card, "ResendValidationButton", "Renvoyer la validation", {142, -245}, {276, 68});
    OnClick(resend, menu, [](SignInMenu& m) { m.GoToResendValidation(); });
    Button& qr =
        CreateLinkButton(card, "QrSignInButton", "Se connecter avec un code QR", {0, -325}, {FieldWidth, 68});
    OnClick(qr, menu, [](SignInMenu& m) { m.OpenQrView(); });
    // Also sets menu.qrView, without which OpenQrView does nothing.
    BuildSignInQrView(page, menu);
    return menu;
}

} // namespace Quillane
