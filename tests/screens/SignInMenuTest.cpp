/*
 * Checks the sign-in page from stored settings and user input to the Login call, and from its
 * answer to the text or page that follows. The menu tests first write the settings that decide
 * where "Home" opens, then open it, act, and compare the recorded arguments in the order login,
 * password, connection key, QR text. Answers are given by hand, so a test can also look at the
 * page while a sign-in is pending. The parser of the QR text is checked on its own, without a
 * scene.
 */
#include "ScreensFixture.h"

#include "screens/SignInMenu.h"
#include "screens/SignInQrData.h"

#include <sodium.h>

namespace Quillane::Testing {
namespace {

std::string Base64(const std::string& text) {
    // The length macro counts the terminating zero, which must not stay in the string: the 9 bytes
    // of "a|b|c|d|e" give 13 here, and the resize below leaves the 12 characters of the text.
    std::string out(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()),
                      text.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(std::strlen(out.c_str()));
    return out;
}

TEST(SignInQrData, FourPartsWithANumberInTheThird) {
    // Only the first text is accepted: exactly four parts with 34 as the third. Three or five
    // parts fail, and so does a third part that is empty or "3x", which must not be read as 3.
    const struct {
        std::string text;
        bool read;
        std::string email;
        int profile;
    } cases[] = {
        {Base64("papa@example.fr|12|34|secret"), true, "papa@example.fr", 34},
        {Base64("papa@example.fr|12|secret"), false, "", -1},
        {Base64("papa@example.fr|12|3x|secret"), false, "", -1},
        {Base64("papa@example.fr|12||secret"), false, "", -1},
        {Base64("a|b|c|d|e"), false, "", -1},
        {"%%% pas du base64 %%%", false, "", -1},
    };
    for (const auto& c : cases) {
        const auto parsed = SignInQrData::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.read) << c.text;
        // A refused text has no value to look into, so the email and profile of those rows are
        // never compared.
        if (!parsed) continue;
        EXPECT_EQ(parsed->email, c.email);
        EXPECT_EQ(parsed->profileId, c.profile);
    }
}

// Tap is made public here because the lambdas of the six-second test call it through a
// SignInMenuTest reference, where a protected member of the base would be out of reach.
class SignInMenuTest : public ScreensFixture {
public:
    using ScreensFixture::Tap;

protected:
    // A family that signed in before: "Home" opens on the sign-in page.
    void ReturningFamily(const std::string& key) {
        // This setting alone makes "Home" open on the sign-in page instead of the welcome page. It
        // has to be written before OpenHome, which is when the page is chosen.
        SettingsStore::Main().SetInt(Account::GUEST_MODE_COMPLETED_KEY, 1);
        SettingsStore::Main().SetString(Account::EMAIL_KEY, "maman@example.fr");
        Account::SetConnectionKey(key);
    }
    SignInMenu& menu() { return Page<SignInMenu>(); }
};

TEST_F(SignInMenuTest, AStoredKeySignsInWithoutATap) {
    ReturningFamily("stored-key");
    OpenHome();
    ASSERT_EQ(page(), EHomePage::SignIn);
    ASSERT_EQ(backend->Names(), std::vector<std::string>{"Login"});
    EXPECT_EQ(backend->calls[0].arguments,
              (std::vector<std::string>{"maman@example.fr", "", "stored-key", "(none)"}));
    EXPECT_EQ(TextOf("Connecting"), "Connexion en cours...");
    EXPECT_FALSE(Field("SignInEmail").IsInteractable());

    // Login is already pending at this point; the fake reads these fields only when AnswerLast
    // runs.
    backend->loginResult.id = 42;
    backend->loginResult.connectionKey = "fresh-key";
    backend->loginResult.profiles = {ProfileBody(3, "Léa")};
    backend->AnswerLast();
    platform.Step();
    EXPECT_TRUE(Account::Singleton().HasSession);
    EXPECT_EQ(Account::Singleton().ID, 42u);
    // The key of the answer replaces the stored one that was sent.
    EXPECT_EQ(Account::ConnectionKey(), "fresh-key");
    EXPECT_EQ(Count("signIn.sucess"), 1);
    EXPECT_EQ(page(), EHomePage::ProfileSelection);
}

TEST_F(SignInMenuTest, WithoutAKeyNothingIsSentUntilTheButton) {
    SettingsStore::Main().SetInt(Account::GUEST_MODE_COMPLETED_KEY, 1);
    OpenHome();
    ASSERT_EQ(page(), EHomePage::SignIn);
    EXPECT_TRUE(backend->calls.empty());
}

TEST_F(SignInMenuTest, AfterSigningOutTheWayBackLeadsToPlayingWithoutAnAccount) {
    SettingsStore::Main().SetInt(Account::GUEST_MODE_COMPLETED_KEY, 1); // signed in once, then out
    OpenHome();
    ASSERT_EQ(page(), EHomePage::SignIn);
    // The setting decides only where "Home" opens: going back still reaches the welcome page, and
    // playing as a guest from there leads to the hub.
    Tap("SignInBack");
    platform.Step();
    ASSERT_EQ(page(), EHomePage::Welcome);
    Tap("NoSignInButton");
    platform.Step();
    EXPECT_TRUE(Account::Singleton().GuestMode);
    EXPECT_EQ(navigator->calls, std::vector<std::string>{"hub"});
}

TEST_F(SignInMenuTest, TypedCredentialsGoOutOnceForTwoTapsAndTheEmailIsKept) {
    SettingsStore::Main().SetInt(Account::GUEST_MODE_COMPLETED_KEY, 1);
    OpenHome();
    Type("SignInEmail", "papa@example.fr");
    Type("SignInPassword", "s3cret!word");
    EXPECT_EQ(Field("SignInPassword").displayText(), "•••••••••••");
    Tap("SignInButton");
    // The first Login is still unanswered, so this tap must not send a second one.
    Tap("SignInButton");
    ASSERT_EQ(backend->Names(), std::vector<std::string>{"Login"});
    EXPECT_EQ(backend->calls[0].arguments,
              (std::vector<std::string>{"papa@example.fr", "s3cret!word", "", "(none)"}));
    // The default loginResult holds no profile, which is what leads to the profile page below;
    // with one in it, as in the stored key test, the selection page opens instead.
    backend->AnswerLast();
    platform.Step();
    EXPECT_EQ(SettingsStore::Main().GetString(Account::EMAIL_KEY), "papa@example.fr");
    EXPECT_EQ(Account::Singleton().Password, "s3cret!word");
    // No profile yet: straight on to the first child's profile.
    EXPECT_EQ(page(), EHomePage::ProfileEdition);
}

TEST_F(SignInMenuTest, EnterInThePasswordFieldSignsIn) {
    SettingsStore::Main().SetInt(Account::GUEST_MODE_COMPLETED_KEY, 1);
    OpenHome();
    Type("SignInEmail", "papa@example.fr");
    // Type leaves the focus in the email field. Tab moves it on, so the password is typed without
    // a tap.
    platform.PressKey(KeyCode::Tab);
    platform.TypeText("motdepasse1!");
    platform.Step();
    platform.PressKey(KeyCode::Return);
    ASSERT_EQ(backend->Names(), std::vector<std::string>{"Login"});
    EXPECT_EQ(backend->calls[0].arguments[1], "motdepasse1!");
}

TEST_F(SignInMenuTest, EachErrorHasItsText) {
    SettingsStore::Main().SetInt(Account::GUEST_MODE_COMPLETED_KEY, 1);
    OpenHome();
    // The fourth code has no text of its own and falls back to the unknown error. The network row
    // also shows the transport text, in smaller type.
    const struct {
        FakeAnswer answer;
        std::string text;
    } cases[] = {
        {FakeAnswer::Error("password_incorrect"), "Mot de passe incorrect."},
        {FakeAnswer::Error("invalid_connection_key"), "Votre session a expiré. Veuillez vous reconnecter."},
        {FakeAnswer::Error("not_validated"), "Compte non validé."},
        {FakeAnswer::Error("too_many_attempts"), "Une erreur inconnue est survenue."},
        {FakeAnswer::Network("Connection refused"),
         "Impossible de se connecter au serveur. Veuillez vérifier votre connexion internet.\n"
         "<size=20>Erreur : Connection refused</size>"},
    };
    for (const auto& c : cases) {
        // The page is not reopened between rows, so each error must leave the button working:
        // without a new Login, AnswerLast would find the previous call already answered and fail.
        Tap("SignInButton");
        backend->AnswerLast(c.answer);
        platform.Step();
        EXPECT_EQ(TextOf("Message"), c.text);
        EXPECT_EQ(Object("Message").GetComponent<Text>()->color(), menu().homeSettings.errorColor)
            << "an error reads as one: " << c.text;
        EXPECT_TRUE(Field("SignInEmail").IsInteractable()) << "the page stays usable";
        EXPECT_FALSE(Account::Singleton().HasSession);
    }
    EXPECT_EQ(page(), EHomePage::SignIn);
}

TEST_F(SignInMenuTest, AnUnknownAccountOpensCreationAfterSixSecondsUnlessAnotherSignInStarts) {
    SettingsStore::Main().SetInt(Account::GUEST_MODE_COMPLETED_KEY, 1);
    const struct {
        const char* what;
        std::function<void(SignInMenuTest&)> meanwhile;
        EHomePage after;
    } cases[] = {
        {"waits", [](SignInMenuTest&) {}, EHomePage::CreateAccount},
        {"signs in again", [](SignInMenuTest& t) { t.Tap("SignInButton"); }, EHomePage::SignIn},
        {"leaves the page", [](SignInMenuTest& t) { t.Tap("ForgotPasswordButton"); },
         EHomePage::ForgotPassword},
    };
    for (const auto& c : cases) {
        OpenHome();
        // Drops the calls of the previous row, one of which may still be waiting for its answer.
        backend->calls.clear();
        Tap("SignInButton");
        backend->AnswerLast(FakeAnswer::Error("not_found"));
        platform.Step();
        EXPECT_EQ(TextOf("Message"), "Oups ! Il semble que ce compte n'existe pas !");
        Wait(3);
        EXPECT_EQ(page(), EHomePage::SignIn) << c.what;
        c.meanwhile(*this);
        // Together with the 3 seconds above this makes 6.5, just past the delay of six. The second
        // sign-in is never answered, so staying on its page shows that starting it cancelled the
        // move; leaving the page cancels it as well.
        Wait(3.5);
        EXPECT_EQ(page(), c.after) << c.what;
    }
}

TEST_F(SignInMenuTest, AQrCodeSendsItsTextAndFillsOnlyFromFourParts) {
    SettingsStore::Main().SetInt(Account::GUEST_MODE_COMPLETED_KEY, 1);
    OpenHome();
    const std::string three = Base64("papa@example.fr|12|secret");
    menu().DoLogin(std::nullopt, three);
    ASSERT_EQ(backend->calls.size(), 1u);
    // The text goes to the backend unchanged even though it cannot be parsed here; only the email
    // stays empty.
    EXPECT_EQ(backend->calls[0].arguments, (std::vector<std::string>{"", "", "", three}));
    EXPECT_FALSE(Account::Singleton().AutoLoginProfile());
    // Ends the first attempt before the second starts, since a pending sign-in holds back another.
    backend->AnswerLast(FakeAnswer::Error("invalid_qr_data"));

    const std::string four = Base64("papa@example.fr|12|34|secret");
    menu().DoLogin(std::nullopt, four);
    EXPECT_EQ(backend->calls[1].arguments, (std::vector<std::string>{"papa@example.fr", "", "", four}));
    EXPECT_EQ(Account::Singleton().AutoLoginProfileId(), 34);
}

TEST_F(SignInMenuTest, ThePasswordShowsOnlyOnRequest) {
    SettingsStore::Main().SetInt(Account::GUEST_MODE_COMPLETED_KEY, 1);
    OpenHome();
    Type("SignInPassword", "abc");
    EXPECT_EQ(Field("SignInPassword").displayText(), "•••");
    Tap("SignInPasswordShow");
    EXPECT_EQ(Field("SignInPassword").displayText(), "abc");
    Tap("SignInPasswordShow");
    EXPECT_EQ(Field("SignInPassword").displayText(), "•••");
}

} // namespace
} // namespace Quillane::Testing
