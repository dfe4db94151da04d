#include "screens/AccountHomeScene.h"

#include "app/Home.h"
#include "app/Localization.h"
#include "app/Palette.h"
#include "app/SceneLabel.h"
#include "app/ShellUi.h"
#include "app/alerts/AlertBox.h"
#include "backend/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/Toggle.h"
#include "platform/gui/ToggleGroup.h"
#include "platform/io/Resources.h"
#include "platform/render/Texture.h"
#include "screens/CreateAccountForm.h"
#include "screens/EditProfileForm.h"
#include "screens/EditProfileMetaLevelButton.h"
#include "screens/ForgotPasswordMenu.h"
#include "screens/ParentalGatePanel.h"
#include "screens/ResendValidationMenu.h"
#include "screens/ScreensUi.h"
#include "screens/SelectProfile.h"
#include "screens/SelectProfileItem.h"
#include "screens/ShowPasswordButton.h"
#include "screens/SignInMenu.h"
#include "screens/SignInQrView.h"
#include "screens/WelcomeMenu.h"
#include "ui/ScreenSequencer.h"
#include "ui/ScreenSequencerItem.h"

#include <string>

namespace Quillane {

namespace {

using ContentType = InputField::ContentType;
using namespace ScreensUi;

constexpr float FieldWidth = 560;

std::string Localized(const char* key) {
    return Localization::GetTextContent(key).value_or("");
}

template <typename T, typename F> void OnClick(Button& button, T& target, F action) {
    button.onClick.Subscribe([target = Ref<T>(target), action] {
        if (auto* t = target.get()) action(*t);
    });
}

// Enter in a field does what the page's main button does.
template <typename T, typename F> void OnSubmit(InputField& field, T& target, F action) {
    field.onSubmit.Subscribe([target = Ref<T>(target), action](const std::string&) {
        if (auto* t = target.get()) action(*t);
    });
}

// A dimmed overlay with one line, shown while a call is out.
GameObject& CreateBusy(RectTransform& parent, const std::string& text, Vector2 size) {
    RectTransform& busy = ShellUi::CreateRect(parent, "Busy", {}, size);
    Image& veil = ShellUi::CreatePanel(busy, "BusyVeil", Palette::Hex(0xFFFFFF, 0.82f), {}, size);
    veil.SetRaycastTarget(true); // nothing below takes a tap meanwhile
    Text& label = ShellUi::CreateLabel(busy, "BusyText", text, 32, Palette::Ink, {}, {size.x - 60, 80});
    label.SetBold(true);
    busy.gameObject().SetActive(false);
    return busy.gameObject();
}

Text& CreateMessage(RectTransform& parent, Vector2 position, float width = 620) {
    Text& message = CreateParagraph(parent, "Message", "", position, {width, 92}, 22);
    return message;
}

// A card that holds a page's controls behind one canvas group.
RectTransform& CreateControlsCard(RectTransform& page, AccountPage& logic, Vector2 size) {
    RectTransform& card = CreateCard(page, "Card", {0, -10}, size);
    logic.controls = card.gameObject().AddComponent<CanvasGroup>();
    return card;
}

// The show-password button's pictures: an open eye (the text shows) or a closed one.
std::string EyeSvg(bool open) {
    const std::string ink = "#1E2340";
    const std::string lid = "<path d='M3 20 Q20 4 37 20' fill='none' stroke='" + ink +
                            "' stroke-width='3.5' stroke-linecap='round'/>";
    if (!open)
        return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'><path d='M3 18 Q20 32 37 18' "
               "fill='none' "
               "stroke='" +
               ink +
               "' stroke-width='3.5' stroke-linecap='round'/><path d='M10 25 L7 30 M20 28 L20 34 M30 25 L33 "
               "30' "
               "stroke='" +
               ink + "' stroke-width='3' stroke-linecap='round'/></svg>";
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'>" + lid +
           "<path d='M3 20 Q20 36 37 20' fill='none' stroke='" + ink +
           "' stroke-width='3.5' stroke-linecap='round'/><circle cx='20' cy='20' r='6' fill='" + ink +
           "'/></svg>";
}

// A password field with its show button on the right.
InputField& CreatePasswordField(RectTransform& parent, std::string name, std::string placeholder, float y,
                                Ref<ShowPasswordButton>* show = nullptr) {
    const float buttonWidth = 190, gap = 12;
    const float width = show ? FieldWidth - buttonWidth - gap : FieldWidth;
    InputField& field = CreateField(parent, name, std::move(placeholder), {-FieldWidth / 2 + width / 2, y},
                                    {width, FieldHeight}, ContentType::Password);
    if (show) {
        Button& button = CreateLinkButton(parent, name + "Show", ShowPasswordButton::SHOW,
                                          {FieldWidth / 2 - buttonWidth / 2, y}, {buttonWidth, FieldHeight});
        auto& switcher = button.gameObject().AddComponent<ShowPasswordButton>();
        switcher.passwordField = field;
        Text& label = LabelOf(button);
        switcher.label = label;
        // The eye on the left, the word on the right.
        auto& labelRect = static_cast<RectTransform&>(label.transform());
        labelRect.SetOffsetMin({58, 0});
        label.SetAlignment(TextAnchor::MiddleLeft);
        label.SetBestFit(true, 18, 26);
        const float density = ShellUi::PixelDensity();
        const int eyeSize = static_cast<int>(40 * density);
        switcher.openEye = Texture::FromSvgData(EyeSvg(true), eyeSize, eyeSize);
        switcher.closedEye = Texture::FromSvgData(EyeSvg(false), eyeSize, eyeSize);
        RectTransform& eyeRect =
            ShellUi::CreateRect(button.transform(), "Eye", {-buttonWidth / 2 + 36, 4}, {40, 40});
        auto& eye = eyeRect.gameObject().AddComponent<Image>();
        eye.SetRaycastTarget(false);
        eye.SetPreserveAspect(true);
        switcher.eye = eye;
        button.onClick.Subscribe([s = Ref<ShowPasswordButton>(switcher)] {
            if (s) s->Switch();
        });
        *show = switcher;
    }
    return field;
}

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
                              CredentialRows y) {
    CreateTitle(parent, std::move(title), {0, y.title}, {640, 70});
    Credentials made{};
    made.email = &CreateField(parent, prefix + "Email", Localized("$Mail_PlaceholderText"), {0, y.email},
                              {FieldWidth, FieldHeight}, ContentType::EmailAddress);
    made.password = &CreatePasswordField(parent, prefix + "Password", Localized("$Password_PlaceholderText"),
                                         y.password, &made.show);
    return made;
}

WelcomeMenu& BuildWelcome(RectTransform& pages) {
    RectTransform& page = CreatePage(pages, "WelcomePage");
    auto& menu = page.gameObject().AddComponent<WelcomeMenu>();
    ShellUi::CreatePicture(page, "Fenouil", "Mascot/fenouil", {-300, -30}, {420, 525});
    Text& title = CreateTitle(page, Localized("$Welcome"), {240, 250}, {560, 110}, 80);
    title.SetColor(Palette::Ink);
    Text& motto = CreateParagraph(page, "Motto", Localized("$Motto"), {240, 160}, {560, 60}, 32);
    motto.SetColor(Palette::Night);
    Button& signIn = CreateButton(page, "SignInButton", Localized("$GoToSignInMenu_Text"), Palette::Sky,
                                  {240, 20}, {480, 104});
    OnClick(signIn, menu, [](WelcomeMenu& m) { m.GoToSignIn(); });
    Button& start = CreateButton(page, "NoSignInButton", Localized("$GoToFreeHubButton_Text"), Palette::Leaf,
                                 {240, -120}, {480, 104});
    OnClick(start, menu, [](WelcomeMenu& m) { m.PlayWithoutAccount(); });
    return menu;
}

// Over the sign-in page: what the camera sees, until it reads a sign-in QR code.
void BuildQrView(RectTransform& page, SignInMenu& menu) {
    RectTransform& root = ShellUi::CreateFill(page, "QrView");
    ScreensUi::CreateVeil(root, "QrVeil", 0.55f);
    RectTransform& card = CreateCard(root, "QrCard", {0, 0}, {760, 720});
    CreateTitle(card, "Montrez le code QR à la caméra", {0, 300}, {680, 60}, 34);
    ShellUi::CreatePanel(card, "PreviewFrame", Palette::Night, {0, 40}, {560, 420});
    RectTransform& previewRect = ShellUi::CreateRect(card, "Preview", {0, 40}, {540, 400});
    auto& preview = previewRect.gameObject().AddComponent<RawImage>();
    preview.SetRaycastTarget(false);
    Text& none = CreateParagraph(card, "NoCamera", "Aucune caméra n’a été trouvée sur cet appareil.", {0, 40},
                                 {500, 120}, 28);
    none.SetColor(Palette::Hex(0xFFFFFF));
    auto& view = root.gameObject().AddComponent<SignInQrView>();
    view.signIn = menu;
    view.preview = preview;
    view.noCameraMessage = none.gameObject();
    Button& switchCamera =
        CreateLinkButton(card, "SwitchCameraButton", "Changer de caméra", {-150, -260}, {280, ButtonHeight});
    OnClick(switchCamera, view, [](SignInQrView& v) { v.SwitchCamera(); });
    view.switchCameraButton = switchCamera.gameObject();
    Button& close =
        CreateButton(card, "QrCloseButton", "Fermer", Palette::Sky, {170, -260}, {240, ButtonHeight});
    OnClick(close, view, [](SignInQrView& v) { v.Hide(); });
    menu.qrView = root.gameObject();
    root.gameObject().SetActive(false);
}

SignInMenu& BuildSignIn(RectTransform& pages) {
    RectTransform& page = CreatePage(pages, "SignInPage");
    auto& menu = page.gameObject().AddComponent<SignInMenu>();
    // While the guest part is not finished the family came from the welcome page: a way back to it.
    Button& header = CreateLinkButton(page, "SignInHeader", "Retour", {-470, 330}, {220, 72});
    header.onClick.Subscribe([home = Ref<RectTransform>(pages)] {
        if (home)
            if (auto* host = home->gameObject().GetComponent<Home>()) host->ShowPage(EHomePage::Welcome);
    });
    menu.header = header.gameObject();

    RectTransform& card = CreateControlsCard(page, menu, {720, 760});
    const Credentials credentials = CreateCredentials(card, "Se connecter", "SignIn", {310, 222, 125});
    InputField& password = *credentials.password;
    menu.SignInEmail = *credentials.email;
    menu.SignInPassword = password;
    menu.message = CreateMessage(card, {0, 38});
    Text& connecting = CreateParagraph(card, "Connecting", Localized("$Loading"), {0, 38}, {620, 60}, 28);
    connecting.SetColor(Palette::Ink);
    connecting.gameObject().SetActive(false);
    menu.processingIndicator = connecting.gameObject();

    Button& submit = CreateButton(card, "SignInButton", Localized("$ConnectButton"), Palette::Sky, {0, -55},
                                  {FieldWidth, ButtonHeight});
    OnClick(submit, menu, [](SignInMenu& m) { m.DoLogin(); });
    OnSubmit(password, menu, [](SignInMenu& m) { m.DoLogin(); });
    Button& create = CreateButton(card, "GoToCreateAccountButton", "Créer un compte", Palette::Leaf,
                                  {0, -150}, {FieldWidth, 80});
    OnClick(create, menu, [](SignInMenu& m) { m.GoToCreateAccount(); });
    Button& forgot =
        CreateLinkButton(card, "ForgotPasswordButton", "Mot de passe oublié ?", {-142, -245}, {276, 68});
    OnClick(forgot, menu, [](SignInMenu& m) { m.GoToForgotPassword(); });
    Button& resend =
        CreateLinkButton(card, "ResendValidationButton", "Renvoyer la validation", {142, -245}, {276, 68});
    OnClick(resend, menu, [](SignInMenu& m) { m.GoToResendValidation(); });
    Button& qr =
        CreateLinkButton(card, "QrSignInButton", "Se connecter avec un code QR", {0, -325}, {FieldWidth, 68});
    OnClick(qr, menu, [](SignInMenu& m) { m.OpenQrView(); });
    BuildQrView(page, menu);
    return menu;
}

// The form's alert over a dimmed page.
void BuildAlert(RectTransform& page, CreateAccountForm& form) {
    RectTransform& layer = ShellUi::CreateFill(page, "AlertLayer");
    ScreensUi::CreateVeil(layer, "AlertVeil", 0.5f);
    AlertBox& alert = AlertBox::Create(layer);
    alert.caption->SetWordWrap(true);
    alert.caption->SetBestFit(true, 22, 32);
    // Made under a hidden page, the box misses its button's label: find it among the hidden ones.
    if (!alert.closeCaption)
        if (Transform* close = alert.transform().Find("Close"))
            alert.closeCaption = close->gameObject().GetComponentInChildren<Text>(true);
    form.alert = alert;
    form.alertLayer = layer.gameObject();
    layer.gameObject().SetActive(false);
}

CreateAccountForm& BuildCreateAccount(RectTransform& pages) {
    RectTransform& page = CreatePage(pages, "CreateAccountPage");
    auto& form = page.gameObject().AddComponent<CreateAccountForm>();
    RectTransform& card = CreateControlsCard(page, form, {720, 740});
    auto& sequence = card.gameObject().AddComponent<ScreenSequencer>();
    form.sequence = sequence;

    RectTransform& formScreen = ShellUi::CreateFill(card, "FormScreen");
    formScreen.gameObject().AddComponent<ScreenSequencerItem>();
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
    OnClick(done, form, [](CreateAccountForm& f) { f.Back(); });
    Button& again = CreateLinkButton(validate, "ResendFromCreate", "Renvoyer l’email", {0, -260}, {340, 72});
    OnClick(again, form, [](CreateAccountForm& f) { f.GoToResendValidation(); });

    form.processingIndicator = CreateBusy(card, "Création du compte...", {720, 740});
    BuildAlert(page, form);
    return form;
}

ResendValidationMenu& BuildResendValidation(RectTransform& pages) {
    RectTransform& page = CreatePage(pages, "ResendValidationPage");
    auto& menu = page.gameObject().AddComponent<ResendValidationMenu>();
    RectTransform& card = CreateControlsCard(page, menu, {720, 600});
    CreateTitle(card, "Renvoyer l’email de validation", {0, 230}, {640, 70}, 36);
    CreateParagraph(card, "ResendText", "Nous vous renvoyons l’email qui permet de valider votre compte.",
                    {0, 150}, {620, 70}, 26);
    InputField& email = CreateField(card, "ResendEmail", Localized("$Mail_PlaceholderText"), {0, 60},
                                    {FieldWidth, FieldHeight}, ContentType::EmailAddress);
    menu.email = email;
    menu.message = CreateMessage(card, {0, -25});
    Text& busy = CreateParagraph(card, "Sending", "Envoi en cours...", {0, -25}, {620, 60}, 28);
    busy.gameObject().SetActive(false);
    menu.processingIndicator = busy.gameObject();
    Button& submit = CreateButton(card, "ResendButton", "Renvoyer l’email", Palette::Sky, {0, -120},
                                  {FieldWidth, ButtonHeight});
    OnClick(submit, menu, [](ResendValidationMenu& m) { m.Submit(); });
    OnSubmit(email, menu, [](ResendValidationMenu& m) { m.Submit(); });
    Button& back = CreateLinkButton(card, "ResendBack", "Retour", {0, -225}, {300, 72});
    OnClick(back, menu, [](ResendValidationMenu& m) { m.Back(); });
    return menu;
}

ForgotPasswordMenu& BuildForgotPassword(RectTransform& pages) {
    RectTransform& page = CreatePage(pages, "ForgotPasswordPage");
    auto& menu = page.gameObject().AddComponent<ForgotPasswordMenu>();
    RectTransform& card = CreateControlsCard(page, menu, {720, 760});
    CreateTitle(card, "Mot de passe oublié", {0, 310}, {640, 70});

    RectTransform& step1 = ShellUi::CreateFill(card, "Step1");
    CreateParagraph(step1, "Step1Text", "Indiquez l’email de votre compte : nous vous envoyons un code.",
                    {0, 220}, {620, 80}, 26);
    InputField& email = CreateField(step1, "ForgotEmail", Localized("$Mail_PlaceholderText"), {0, 120},
                                    {FieldWidth, FieldHeight}, ContentType::EmailAddress);
    ShellUi::CreatePicture(step1, "Fenouil", "Mascot/fenouil", {0, 18}, {110, 130});
    Button& send = CreateButton(step1, "ForgotSubmit", "Recevoir un code", Palette::Sky, {0, -150},
                                {FieldWidth, ButtonHeight});
    OnClick(send, menu, [](ForgotPasswordMenu& m) { m.SubmitStep1(); });
    OnSubmit(email, menu, [](ForgotPasswordMenu& m) { m.SubmitStep1(); });
    menu.step1 = step1.gameObject();
    menu.email = email;
    menu.step1Submit = send;

    RectTransform& step2 = ShellUi::CreateFill(card, "Step2");
    CreateParagraph(step2, "Step2Text", "Saisissez le code reçu par email et votre nouveau mot de passe.",
                    {0, 235}, {620, 70}, 26);
    InputField& code =
        CreateField(step2, "ResetCode", "Le code reçu...", {0, 155}, {FieldWidth, FieldHeight});
    InputField& password = CreatePasswordField(step2, "ResetPassword", "Nouveau mot de passe...", 68);
    InputField& confirmation =
        CreatePasswordField(step2, "ResetConfirmation", "Le même, une seconde fois...", -19);
    Button& reset = CreateButton(step2, "ResetSubmit", "Changer le mot de passe", Palette::Sky, {0, -190},
                                 {FieldWidth, ButtonHeight});
    OnClick(reset, menu, [](ForgotPasswordMenu& m) { m.SubmitStep2(); });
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
    menu.successPanel = success.gameObject();

    menu.message = CreateMessage(card, {0, -95});
    Button& back = CreateLinkButton(card, "ForgotBack", "Retour à la connexion", {0, -285}, {380, 72});
    OnClick(back, menu, [](ForgotPasswordMenu& m) { m.Back(); });
    return menu;
}

SelectProfile& BuildSelectProfile(RectTransform& pages, const std::shared_ptr<AvatarsList>& avatars) {
    RectTransform& page = CreatePage(pages, "ProfileSelectionPage");
    auto& menu = page.gameObject().AddComponent<SelectProfile>();
    menu.avatars = avatars;
    RectTransform& card = CreateControlsCard(page, menu, {1100, 640});
    CreateTitle(card, "Qui joue aujourd’hui ?", {0, 250}, {900, 80}, 48);

    RectTransform& area = ShellUi::CreateRect(card, "SelectProfileMenuSafeArea", {0, 40}, {960, 280});
    for (int i = 0; i < 4; ++i) {
        const Vector2 at{(static_cast<float>(i) - 1.5f) * menu.slotSpacing, 0};
        Button& slotButton =
            CreateButton(area, "ProfileSlot" + std::to_string(i), "", Palette::Hex(0xFFF1D6), at, {220, 270});
        auto& slot = slotButton.gameObject().AddComponent<SelectProfileItem>();
        slot.button = slotButton;
        Image& icon =
            ShellUi::CreatePicture(slotButton.transform(), "Icon", "Avatars/Icons/fox", {0, 40}, {150, 150});
        slot.icon = icon;
        Text& name =
            ShellUi::CreateLabel(slotButton.transform(), "Name", "", 30, Palette::Ink, {0, -85}, {204, 60});
        name.SetBold(true);
        name.SetWordWrap(false); // a long first name shrinks rather than break in the middle
        name.SetBestFit(true, 14, 30);
        slot.nameLabels.emplace_back(name);
        LabelOf(slotButton).gameObject().SetActive(false);
        OnClick(slotButton, menu, [i](SelectProfile& m) { m.ChooseSlot(i); });
        menu.slots.emplace_back(slot);
    }
    Button& previous = CreateLinkButton(card, "PreviousProfiles", "‹", {-505, 40}, {64, 140});
    OnClick(previous, menu, [](SelectProfile& m) { m.PreviousPage(); });
    Button& next = CreateLinkButton(card, "NextProfiles", "›", {505, 40}, {64, 140});
    OnClick(next, menu, [](SelectProfile& m) { m.NextPage(); });
    menu.previousPageButton = previous.gameObject();
    menu.nextPageButton = next.gameObject();

    Text& error =
        CreateParagraph(card, "ProfileError", "Le profil n’a pas pu être chargé. Touchez-le pour réessayer.",
                        {0, -140}, {900, 50}, 26);
    error.SetColor(menu.homeSettings.errorColor);
    menu.errorObject = error.gameObject();
    Text& loading = CreateParagraph(card, "ProfileLoading", "Chargement...", {0, -140}, {900, 50}, 28);
    loading.SetColor(Palette::Ink);
    menu.loadingObject = loading.gameObject();

    Button& add = CreateButton(card, "NewProfileButton", "Ajouter un enfant", Palette::Leaf, {-170, -235},
                               {400, ButtonHeight});
    OnClick(add, menu, [](SelectProfile& m) { m.NewProfile(); });
    menu.newProfileButton = add.gameObject();
    Button& logout = CreateLinkButton(card, "LogoutButton", "Se déconnecter", {230, -235}, {300, 80});
    OnClick(logout, menu, [](SelectProfile& m) { m.Logout(); });
    menu.logoutButton = logout.gameObject();
    return menu;
}

// A choice tile: a white tile that turns green when on.
Toggle& CreateChoice(RectTransform& parent, ToggleGroup& group, std::string name, Vector2 at, Vector2 size) {
    Image& tile = ShellUi::CreatePanel(parent, name, Palette::Hex(0xEFEAF8), at, size);
    Image& on = ShellUi::CreatePanel(tile.transform(), "On", Palette::Leaf, {}, size);
    on.SetRaycastTarget(false);
    auto& toggle = tile.gameObject().AddComponent<Toggle>();
    toggle.SetTargetGraphic(&tile);
    toggle.SetGraphic(&on);
    toggle.SetGroup(&group);
    return toggle;
}

EditProfileForm& BuildEditProfile(RectTransform& pages, const std::shared_ptr<AvatarsList>& avatars) {
    RectTransform& page = CreatePage(pages, "ProfileEditionPage");
    auto& form = page.gameObject().AddComponent<EditProfileForm>();
    RectTransform& card = CreateControlsCard(page, form, {980, 680});
    auto& sequence = card.gameObject().AddComponent<ScreenSequencer>();
    form.sequence = sequence;

    RectTransform& nameScreen = ShellUi::CreateFill(card, "EditProfileNameScreen");
    nameScreen.gameObject().AddComponent<ScreenSequencerItem>();
    ShellUi::CreatePicture(nameScreen, "Fenouil", "Mascot/fenouil", {0, 200}, {150, 180});
    form.nameTitle = CreateParagraph(nameScreen, "NameTitle", "", {0, 55}, {860, 100}, 34);
    InputField& name =
        CreateField(nameScreen, "FirstName", "", {0, -55}, {FieldWidth, FieldHeight}, ContentType::Name);
    name.SetCharacterLimit(20);
    form.firstName = name;
    form.namePlaceholder = static_cast<Text*>(name.placeholder());
    Button& nameSubmit = CreateButton(nameScreen, "NameSubmit", "Continuer", Palette::Leaf, {0, -170},
                                      {FieldWidth, ButtonHeight});
    OnClick(nameSubmit, form, [](EditProfileForm& f) { f.SubmitName(); });
    form.nameSubmit = nameSubmit;

    RectTransform& ageScreen = ShellUi::CreateFill(card, "EditProfileAgeScreen");
    ageScreen.gameObject().AddComponent<ScreenSequencerItem>();
    CreateTitle(ageScreen, Localized("$SetAge_Title"), {0, 275}, {860, 60}, 38);
    auto& ages =
        ShellUi::CreateRect(ageScreen, "Ages", {0, 185}, {800, 100}).gameObject().AddComponent<ToggleGroup>();
    for (std::int32_t age = Profile::MIN_AGE; age <= Profile::MAX_AGE; ++age) {
        const Vector2 at{static_cast<float>(age - 5) * 150, 185};
        Toggle& toggle = CreateChoice(ageScreen, ages, "Age" + std::to_string(age), at, {130, 96});
        ShellUi::CreateLabel(toggle.transform(), "AgeLabel", std::to_string(age) + " ans", 32, Palette::Ink,
                             {}, {120, 90})
            .SetBold(true);
        form.ageToggles.emplace_back(toggle, age);
    }
    CreateTitle(ageScreen, "Et son animal ?", {0, 85}, {860, 60}, 38);
    RectTransform& avatarArea =
        ShellUi::CreateRect(ageScreen, "EditProfileAvatarSelection", {0, -40}, {900, 150});
    auto& avatarGroup = avatarArea.gameObject().AddComponent<ToggleGroup>();
    const auto count = static_cast<int>(avatars ? avatars->avatars.size() : 0);
    for (int i = 0; i < count; ++i) {
        const Vector2 at{(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 145, 0};
        Toggle& toggle = CreateChoice(avatarArea, avatarGroup, "Avatar" + std::to_string(i), at, {130, 130});
        ShellUi::CreatePicture(toggle.transform(), "Icon",
                               avatars->avatars[static_cast<std::size_t>(i)].menuIcon, {}, {110, 110});
        form.avatarToggles.emplace_back(toggle, i);
    }
    Button& ageSubmit = CreateButton(ageScreen, "AgeSubmit", "Continuer", Palette::Leaf, {0, -200},
                                     {FieldWidth, ButtonHeight});
    OnClick(ageSubmit, form, [](EditProfileForm& f) { f.SubmitAgeAndAvatar(); });
    form.ageSubmit = ageSubmit;

    RectTransform& metaScreen = ShellUi::CreateFill(card, "EditProfileMetaLevelScreen");
    metaScreen.gameObject().AddComponent<ScreenSequencerItem>();
    CreateTitle(metaScreen, "Par où commencer ?", {0, 270}, {860, 60}, 38);
    CreateParagraph(metaScreen, "MetaText", "Choisissez l’étape qui correspond le mieux à votre enfant.",
                    {0, 205}, {860, 50}, 26);
    for (int level = 0; level < 3; ++level) {
        const std::string step = "$Step0" + std::to_string(level + 1);
        const Vector2 at{static_cast<float>(level - 1) * 290, 30};
        RectTransform& mark =
            ShellUi::CreatePanel(metaScreen, "Mark" + std::to_string(level), Palette::Sun, at, {280, 230})
                .rectTransform();
        mark.gameObject().SetActive(false);
        Button& button = CreateButton(metaScreen, "MetaLevel" + std::to_string(level), "", Palette::Violet,
                                      at, {260, 210});
        LabelOf(button).gameObject().SetActive(false);
        Text& title =
            ShellUi::CreateLabel(button.transform(), "StepTitle", Localized((step + "_Title").c_str()), 30,
                                 Palette::Hex(0xFFFFFF), {0, 25}, {240, 90});
        title.SetBold(true);
        title.SetWordWrap(true);
        title.SetBestFit(true, 22, 30);
        ShellUi::CreateLabel(button.transform(), "StepAges", Localized((step + "_AgeRange").c_str()), 26,
                             Palette::Hex(0xFFFFFF), {0, -55}, {240, 50});
        auto& choice = button.gameObject().AddComponent<EditProfileMetaLevelButton>();
        choice.metaLevel = level;
        choice.mark = mark.gameObject();
        button.onClick.Subscribe(
            [form = Ref<EditProfileForm>(form), choice = Ref<EditProfileMetaLevelButton>(choice)] {
                if (form && choice) form->ChooseMetaLevel(*choice);
            });
        form.metaLevelButtons.emplace_back(choice);
    }
    Button& metaSubmit = CreateButton(metaScreen, "MetaLevelSubmit", "C’est parti !", Palette::Leaf,
                                      {0, -200}, {FieldWidth, ButtonHeight});
    OnClick(metaSubmit, form, [](EditProfileForm& f) { f.SubmitMetaLevel(); });
    form.metaLevelSubmit = metaSubmit;

    Button& back = CreateLinkButton(card, "EditProfileBack", "Retour", {-370, 280}, {180, 68});
    OnClick(back, form, [](EditProfileForm& f) { f.Back(); });
    form.backButton = back.gameObject();
    form.submitPanel = CreateBusy(card, "Création du profil...", {980, 680});
    return form;
}

} // namespace

void BuildAccountHomeScene(Scene& scene) {
    ShellUi::CreateCamera(scene, Palette::Cream);
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Canvas");
    ShellUi::CreateBackground(canvas, "UI/Home/background");
    RectTransform& pages = ShellUi::CreateFill(canvas, "Pages");
    auto& home = pages.gameObject().AddComponent<Home>();
    auto avatars = Resources::Load<AvatarsList>(AvatarsList::ResourcePath);
    home.pages = {
        BuildWelcome(pages),
        BuildSignIn(pages),
        BuildResendValidation(pages),
        BuildForgotPassword(pages),
        BuildEditProfile(pages, avatars),
        BuildSelectProfile(pages, avatars),
        BuildCreateAccount(pages),
    };
    BuildParentalGate(scene);
}

void RegisterAccountScreens() {
    SceneManager::RegisterScene(std::string(SceneLabel::Home), &BuildAccountHomeScene);
}

} // namespace Quillane
