/*
 * Lays out the resend page on a card and wires its controls to the ResendValidationMenu component,
 * which holds the behaviour. The builder hands the menu the objects it reads or switches: the
 * e-mail field, the message and the busy text.
 */
#include "screens/ResendValidationMenuPanel.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/AccountPagePanel.h"
#include "screens/ResendValidationMenu.h"
#include "screens/ScreensUi.h"

namespace Quillane {

using namespace ScreensUi;

ResendValidationMenu& BuildResendValidationMenu(RectTransform& pages) {
    RectTransform& page = CreatePage(pages, "ResendValidationPage");
    // CreatePage leaves the page inactive, so the menu's references are all set before it is shown
    // and OnEnable fills the field.
    auto& menu = page.gameObject().AddComponent<ResendValidationMenu>();
    RectTransform& card = CreateControlsCard(page, menu, {720, 600});
    CreateTitle(card, "Renvoyer l’email de validation", {0, 230}, {640, 70}, 36);
    CreateParagraph(card, "ResendText", "Nous vous renvoyons l’email qui permet de valider votre compte.",
                    {0, 150}, {620, 70}, 26);
    InputField& email = CreateField(card, "ResendEmail", Localized("$Mail_PlaceholderText"), {0, 60},
                                    {FieldWidth, FieldHeight}, ContentType::EmailAddress);
    menu.email = email;
    menu.message = CreateMessage(card, {0, -25});
    // Shares its position with the message above, so it starts hidden and serves as the menu's
    // processing indicator.
    Text& busy = CreateParagraph(card, "Sending", "Envoi en cours...", {0, -25}, {620, 60}, 28);
    busy.gameObject().SetActive(false);
    menu.processingIndicator = busy.gameObject();
    Button& submit = CreateButton(card, "ResendButton", "Renvoyer l’email", Palette::Sky, {0, -120},
                                  {FieldWidth, ButtonHeight});
    OnClick(submit, menu, [](ResendValidationMenu& m) { m.Submit(); });
    // Submitting from the field takes the same path as the button, including the check against a
    // request already running.
    OnSubmit(email, menu, [](ResendValidationMenu& m) { m.Submit(); });
    Button& back = CreateLinkButton(card, "ResendBack", "Retour", {0, -225}, {300, 72});
    OnClick(back, menu, [](ResendValidationMenu& m) { m.Back(); });
    return menu;
}

} // namespace Quillane
