/*
 * Drives the account creation, validation mail, sign-in and forgotten password pages through their
 * buttons and fields, against a backend that records each request and waits for the test to answer
 * it. The usual round is to tap, check the recorded arguments, call AnswerLast, run a step so the
 * page handles the answer, then read the message or the current page. The email passes between
 * pages through SettingsStore, and the password of a new account through the static
 * CreateAccountForm::LastPassword.
 */
#include "ScreensFixture.h"

#include "screens/CreateAccountForm.h"
#include "screens/ForgotPasswordMenu.h"
#include "screens/ResendValidationMenu.h"
#include "screens/SignInMenu.h"

namespace Quillane::Testing {
namespace {

class AccountFormsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Stored before OpenHome, so the home scene already finds it when it starts.
        SettingsStore::Main().SetInt(Account::GUEST_MODE_COMPLETED_KEY, 1);
        OpenHome();
    }
    // Jumps to a page without going through the buttons that lead there; the step lets the page
    // settle before its objects are looked up.
    void Show(EHomePage p) {
        home().ShowPage(p);
        platform.Step();
    }
};

TEST_F(AccountFormsTest, TheNewAccountsPasswordSignsInOnReturnFromTheMail) {
    Tap("GoToCreateAccountButton");
    ASSERT_EQ(page(), EHomePage::CreateAccount);
    Wait(0.3);
    EXPECT_TRUE(Field("CreateEmail").isFocused()) << "an empty field takes the keyboard";
    // Goes to whichever field has the focus, so the address lands in CreateEmail only because the
    // page focused it by itself.
    platform.TypeText("nouveau@example.fr");
    platform.Step();
    Type("CreatePassword", "Fenouil-2026");
    Tap("CreateAccountButton");
    ASSERT_EQ(backend->Names(), std::vector<std::string>{"CreateAccount"});
    EXPECT_EQ(backend->calls[0].arguments, (std::vector<std::string>{"nouveau@example.fr", "Fenouil-2026"}));
    EXPECT_TRUE(Object("Busy").activeSelf());
    backend->AnswerLast();
    platform.Step();
    // The password is kept only after the backend has accepted the account, ready for the sign-in
    // that follows validation.
    EXPECT_EQ(CreateAccountForm::LastPassword, "Fenouil-2026");
    EXPECT_EQ(SettingsStore::Main().GetString(Account::EMAIL_KEY), "nouveau@example.fr");
    EXPECT_EQ(Count("accountCreation.success"), 1);
    EXPECT_NE(GameObject::Find("ValidateScreen"), nullptr);

    // The validation screen leads to sign-in, which signs in with the pending password at once.
    Tap("ValidatedButton");
    ASSERT_EQ(page(), EHomePage::SignIn);
    ASSERT_EQ(backend->Names(), (std::vector<std::string>{"CreateAccount", "Login"}));
    EXPECT_EQ(backend->calls[1].arguments,
              (std::vector<std::string>{"nouveau@example.fr", "Fenouil-2026", "", "(none)"}));
    // A refusal for a missing validation must keep the pending password, since the return from the
    // mail application needs it for another try.
    backend->AnswerLast(FakeAnswer::Error("not_validated"));
    platform.Step();
    EXPECT_EQ(TextOf("Message"), "Compte non validé.");

    // Back from the mail application: signed in again, without typing.
    engine.NotifyFocus(false);
    // Regaining the focus sends the login within this call: the third request is expected before
    // any step has run.
    engine.NotifyFocus(true);
    ASSERT_EQ(backend->calls.size(), 3u);
    EXPECT_EQ(backend->calls[2].arguments[1], "Fenouil-2026");
    backend->AnswerLast();
    platform.Step();
    EXPECT_TRUE(CreateAccountForm::LastPassword.empty()) << "forgotten once signed in";
    EXPECT_TRUE(Account::Singleton().HasSession);
}

TEST_F(AccountFormsTest, CreationErrorsShowAnAlertAndAnExistingAddressLeadsToSignIn) {
    // The button text tells where closing leads: "Fermer" stays on the form, while "Se connecter"
    // goes to sign-in because the address already has an account.
    const struct {
        FakeAnswer answer;
        const char* text;
        const char* button;
        EHomePage afterClose;
    } cases[] = {
        {FakeAnswer::Error("invalid_email"), "Email invalide.", "Fermer", EHomePage::CreateAccount},
        {FakeAnswer::Error("invalid_password"), "Mot de passe invalide.", "Fermer", EHomePage::CreateAccount},
        {FakeAnswer::Network("timeout"), "Impossible de se connecter au serveur", "Fermer",
         EHomePage::CreateAccount},
        {FakeAnswer::Error("already_exists"), "Oups ! Cet email a déjà été utilisé !", "Se connecter",
         EHomePage::SignIn},
    };
    for (const auto& c : cases) {
        // Shown again for each case, so that every one starts from the form whatever page the one
        // before ended on.
        Show(EHomePage::CreateAccount);
        Tap("CreateAccountButton");
        backend->AnswerLast(c.answer);
        platform.Step();
        EXPECT_EQ(TextOf("Caption"), c.text);
        EXPECT_EQ(Object("Close").GetComponentInChildren<Text>()->text(), c.button);
        Tap("Close");
        EXPECT_EQ(GameObject::Find("Caption"), nullptr);
        EXPECT_EQ(page(), c.afterClose) << c.text;
        // A refused creation must leave no pending password, or the sign-in page reached in the
        // last case would send it at once.
        EXPECT_TRUE(CreateAccountForm::LastPassword.empty());
    }
    // Any other error shows nothing and leaves the form usable.
    Show(EHomePage::CreateAccount);
    Tap("CreateAccountButton");
    backend->AnswerLast(FakeAnswer::Error("server_busy"));
    platform.Step();
    EXPECT_EQ(GameObject::Find("Caption"), nullptr);
    EXPECT_TRUE(Field("CreateEmail").IsInteractable());
}

// The return to sign-in is delayed, and a delay that is still running must not move a parent who
// has gone to another page meanwhile.
TEST_F(AccountFormsTest, ResendValidationConfirmsThenReturnsToSignInUnlessLeft) {
    SettingsStore::Main().SetString(Account::EMAIL_KEY, "maman@example.fr");
    const struct {
        bool leave;
        EHomePage after;
    } cases[] = {{false, EHomePage::SignIn}, {true, EHomePage::ForgotPassword}};
    for (const auto& c : cases) {
        Show(EHomePage::ResendValidation);
        // Filled in from the saved address, including when the page is shown a second time.
        EXPECT_EQ(Field("ResendEmail").text(), "maman@example.fr");
        Tap("ResendButton");
        EXPECT_EQ(backend->calls.back().arguments, std::vector<std::string>{"maman@example.fr"});
        EXPECT_TRUE(Object("Sending").activeSelf());
        backend->AnswerLast();
        platform.Step();
        EXPECT_EQ(TextOf("Message"), "Un email de validation vient d'être envoyé à votre adresse email.");
        Wait(3);
        // Leaves the page, comes back and leaves again within the delay, so neither leaving nor
        // the short return may let the old delay act.
        if (c.leave) {
            Show(EHomePage::ForgotPassword);
            Show(EHomePage::ResendValidation);
            Show(EHomePage::ForgotPassword);
        }
        // With the 3 seconds above this makes 6.5, enough for the return to have happened in the
        // first case.
        Wait(3.5);
        EXPECT_EQ(page(), c.after);
    }
}

TEST_F(AccountFormsTest, ResendValidationErrors) {
    const struct {
        FakeAnswer answer;
        const char* text;
    } cases[] = {
        {FakeAnswer::Error("already_validated"), "Ce compte a déjà été validé"},
        {FakeAnswer::Error("not_found"), "Oups ! Il semble que ce compte n'existe pas !"},
        {FakeAnswer::Error("whatever"), "Une erreur inconnue est survenue."},
        {FakeAnswer::Network("refused"),
         "Impossible de se connecter au serveur. Veuillez vérifier votre connexion internet."},
    };
    // Shown once for all the cases: the button has to work again after each error for the next
    // request to go out.
    Show(EHomePage::ResendValidation);
    for (const auto& c : cases) {
        Tap("ResendButton");
        backend->AnswerLast(c.answer);
        platform.Step();
        EXPECT_EQ(TextOf("Message"), c.text);
        // Longer than the 6.5 seconds in which a success has returned to sign-in, so a return
        // started by mistake would show.
        Wait(7);
        EXPECT_EQ(page(), EHomePage::ResendValidation) << "only a success returns to sign-in";
    }
}

TEST_F(AccountFormsTest, ForgottenPasswordInTwoSteps) {
    Show(EHomePage::ForgotPassword);
    Type("ForgotEmail", "papa@example.fr");
    Tap("ForgotSubmit");
    EXPECT_FALSE(Field("ForgotEmail").IsInteractable()) << "disabled while the code is asked";
    // A refused address keeps the first step open and its field editable, so the second tap below
    // sends again without retyping.
    backend->AnswerLast(FakeAnswer::Error("account_not_found"));
    platform.Step();
    EXPECT_EQ(TextOf("Message"), "Ce compte n'existe pas.");
    EXPECT_TRUE(Field("ForgotEmail").IsInteractable());
    Tap("ForgotSubmit");
    backend->AnswerLast();
    platform.Step();
    // The address is saved once the code request is accepted; the second step sends it along with
    // the code.
    EXPECT_EQ(SettingsStore::Main().GetString(Account::EMAIL_KEY), "papa@example.fr");
    ASSERT_NE(GameObject::Find("Step2"), nullptr);
    EXPECT_EQ(GameObject::Find("Step1"), nullptr);

    Type("ResetCode", "123456");
    Type("ResetPassword", "Nouveau-2026");
    Type("ResetConfirmation", "Nouveau-2027");
    Tap("ResetSubmit");
    EXPECT_EQ(TextOf("Message"), "Les mots de passe ne correspondent pas.");
    // Both calls are code requests, the refused one and the accepted one. The mismatch is found on
    // the page itself, before any request.
    EXPECT_EQ(backend->calls.size(), 2u) << "nothing sent";

    Field("ResetConfirmation").SetText("Nouveau-2026");
    const struct {
        FakeAnswer answer;
        const char* text;
    } errors[] = {{FakeAnswer::Error("invalid_token"), "Le code a expiré ou est incorrect."},
                  {FakeAnswer::Error("invalid_password"), "Mot de passe invalide."},
                  {FakeAnswer::Network("down"),
                   "Impossible de joindre le serveur. Veuillez vérifier votre connexion internet."}};
    // Each error leaves the code and passwords in place: every tap sends the same three arguments
    // again with nothing retyped.
    for (const auto& e : errors) {
        Tap("ResetSubmit");
        EXPECT_EQ(backend->calls.back().arguments,
                  (std::vector<std::string>{"papa@example.fr", "123456", "Nouveau-2026"}));
        backend->AnswerLast(e.answer);
        platform.Step();
        EXPECT_EQ(TextOf("Message"), e.text);
    }
    Tap("ResetSubmit");
    backend->AnswerLast();
    platform.Step();
    EXPECT_NE(GameObject::Find("SuccessText"), nullptr);
    Tap("ForgotBack");
    EXPECT_EQ(page(), EHomePage::SignIn);
}

} // namespace
} // namespace Quillane::Testing
