/*
 * Builds the account creation page and connects its widgets to a CreateAccountForm. One card holds
 * two full-size screens under a ScreenSequencer: the credentials form, then the request to
 * validate the address. The logic object comes first because the card, fields and buttons are all
 * stored in it or call it. The busy overlay and the alert follow once both screens exist, so they
 * can cover them.
 */
#include "screens/CreateAccountFormPanel.h"

#include "alerts/AlertBox.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/AccountPagePanel.h"
#include "screens/CreateAccountForm.h"
#include "screens/CredentialFieldsPanel.h"
#include "screens/ScreensUi.h"
#include "ui/ScreenSequencer.h"
#include "ui/ScreenSequencerItem.h"

namespace Quillane {

using namespace ScreensUi;

namespace {

// The form's alert over a dimmed page.
void BuildAlert(RectTransform& page, CreateAccountForm& form) {
    // The layer fills the page and holds both veil and box, so one SetActive call shows or hides
    // the two together.
    RectTransform& layer = ShellUi::CreateFill(page, "AlertLayer");
    ScreensUi::CreateVeil(layer, "AlertVeil", 0.5f);
    AlertBox& alert = AlertBox::Create(layer);
    alert.caption->SetWordWrap(true);
    // The message shrinks from 32 down to 22 at the smallest to fit its box.
    alert.caption->SetBestFit(true, 22, 32);
    // Made under a hidden page, the box misses its button's label: find it among the hidden ones.
    if (!alert.closeCaption)
        if (Transform* close = alert.transform().Find("Close"))
            alert.closeCaption = close->gameObject().GetComponentInChildren<Text>(true);
    form.alert = alert;
    form.alertLayer = layer.gameObject();
    // CreateAccountForm::ShowAlert turns the layer on before it displays a text, and turns it off
    // when the box closes.
    layer.gameObject().SetActive(false);
}

} // namespace

CreateAccountForm& BuildCreateAccountForm(RectTransform& pages) {
    RectTransform& page = CreatePage(pages, "CreateAccountPage");
    auto& form = page.gameObject().AddComponent<CreateAccountForm>();
    // The whole card sits behind one canvas group, so a pending call stops the controls of both
    // screens.
    RectTransform& card = CreateControlsCard(page, form, {720, 740});
    auto& sequence = card.gameObject().AddComponent<ScreenSequencer>();
    form.sequence = sequence;

    // CreateAccountForm selects this screen by index 0, and takes any higher index for the
    // validation screen below.
    RectTransform& formScreen = ShellUi::CreateFill(card, "FormScreen");
    formScreen.gameObject().AddComponent<ScreenSequencerItem>();
    // Heights of the title, e-mail and password rows, measured from the middle of the card: its
    // half height is 370, so the title at 300 sits 70 below the top edge.
    const Credentials credentials =
        CreateCredentials(formScreen, "Créer un compte", "Create", {300, 205, 110});
    InputField& password = *credentials.password;
    form.email = *credentials.email;
    form.password = password;
    form.showPassword = credentials.show;
    CreateParagraph(formScreen, "PasswordRules", Localized("$PasswordRequirements_Text"), {0, 20},
                    {FieldWidth, 80}, 24);
    Button& submit = CreateButton(formScreen, "CreateAccountButton", "Créer mon compte", Palette::Leaf,
                                  {0, -90}, {FieldWidth, ButtonHeight});
    OnClick(submit, form, [](CreateAccountForm& f) { f.Submit(); });
    // Enter in the password field submits as the button does; the e-mail field has no such
    // handler.
    OnSubmit(password, form, [](CreateAccountForm& f) { f.Submit(); });
    Button& back = CreateLinkButton(formScreen, "CreateAccountBack", "Retour", {0, -200}, {300, 72});
    OnClick(back, form, [](CreateAccountForm& f) { f.Back(); });

    RectTransform& validate = ShellUi::CreateFill(card, "ValidateScreen");
    validate.gameObject().AddComponent<ScreenSequencerItem>();
    CreateTitle(validate, "Plus qu’une étape !", {0, 290}, {640, 70});
    ShellUi::CreatePicture(validate, "Fenouil", "Mascot/fenouil", {0, 150}, {170, 200});
    CreateParagraph(validate, "ValidateText",
                    "Nous venons de vous envoyer un email. Touchez le lien qu’il contient pour valider votre "
                    "compte, puis revenez ici : la connexion se fera toute seule.",
                    {0, -20}, {620, 150}, 28);
    Button& done = CreateButton(validate, "ValidatedButton", "J’ai validé mon compte", Palette::Sky,
                                {0, -150}, {FieldWidth, ButtonHeight});
    // Nothing is checked here: the button only returns to the sign-in page, as the form's own back
    // link does.
    OnClick(done, form, [](CreateAccountForm& f) { f.Back(); });
    Button& again = CreateLinkButton(validate, "ResendFromCreate", "Renvoyer l’email", {0, -260}, {340, 72});
    OnClick(again, form, [](CreateAccountForm& f) { f.GoToResendValidation(); });

    form.processingIndicator = CreateBusy(card, "Création du compte...", {720, 740});
    // The alert hangs from the page rather than the card, so its veil reaches beyond the card and
    // the controls' canvas group does not govern it.
    BuildAlert(page, form);
    return form;
}

} // namespace Quillane
