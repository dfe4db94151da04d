// What the account screens show for each failure, from the real server's answers (and from a closed
// port for network errors, and a scripted peer for errors no real server sends).

#include "BackendRig.h"
#include "BackendStub.h"
#include "ServerProcess.h"

#include "backend/AccountErrorTexts.h"

namespace {

using namespace Quillane;
using Quillane::Testing::BackendRig;
using Quillane::Testing::BackendStub;
using Quillane::Testing::ServerProcess;

// Makes account requests fail and compares the text AccountErrorTexts gives for the finished
// request with the expected one. The failures come from three places: a real server holding two
// prepared accounts, a peer that drops connections, and a stub with a fixed error answer. A test
// first builds a BackendRig on the address it wants, then passes its table rows to Shown, which
// sends one request, waits for it and returns the text. Calls go through the shared WebAPI
// instance, so the rig must exist before them.
constexpr const char* PASSWORD = "Secret123!";
// Kept as std::string so that longer expected texts can be joined with +.
const std::string CONNECT_FAILED = AccountErrorTexts::CONNECT_FAILED;
const std::string REACH_FAILED = AccountErrorTexts::REACH_FAILED;

using Call = std::function<std::shared_ptr<IJsonWebRequest>()>;
using Reaction = std::function<std::string(const IJsonWebRequest&)>;

// Holds the call as a function, so building a table sends nothing; the request starts when Shown
// runs the row.
struct Case {
    const char* what;
    Call call;
    Reaction reaction;
    std::string expected;
};

// Returns "(no answer)" if the request never completes, which then shows up in the failed
// comparison. A request that succeeds fails the test here, whatever its text.
std::string Shown(BackendRig& rig, const Call& call, const Reaction& reaction) {
    std::string shown = "(no answer)";
    auto request = call();
    // The handler needs its own subscription to remove itself, but Subscribe returns that after
    // the handler has been made. The shared token is filled in afterwards and read when the
    // request completes.
    auto token = std::make_shared<Subscription>();
    *token = request->Completed.Subscribe([&, token](IJsonWebRequest& sender) {
        // Removed first, so the handler runs once; it refers to locals of this function and must
        // not outlive the call.
        sender.Completed.Unsubscribe(*token);
        EXPECT_TRUE(sender.GetIsHttpError() || sender.GetIsNetworkError()) << sender.GetUrl();
        shown = reaction(sender);
    });
    // Has to finish before the return, since the handler writes into `shown`.
    EXPECT_TRUE(rig.PumpUntilIdle());
    return shown;
}

std::string LoginText(const IJsonWebRequest& r) {
    return AccountErrorTexts::Login(r);
}
// Flattens the optional alert into one comparable line: text, button caption, then a word for each
// flag that is set. A taken e-mail gives "... | Se connecter | success | sign-in", a bad one just
// "Email invalide. | Fermer", and no alert "(nothing)".
std::string CreateAccountText(const IJsonWebRequest& r) {
    const auto alert = AccountErrorTexts::CreateAccount(r);
    if (!alert) return "(nothing)";
    return alert->text + " | " + alert->closeCaption + (alert->success ? " | success" : "") +
           (alert->leadsToSignIn ? " | sign-in" : "");
}
std::string ForgotText(const IJsonWebRequest& r) {
    return AccountErrorTexts::ForgotPassword(r);
}
std::string ResetText(const IJsonWebRequest& r) {
    return AccountErrorTexts::ResetPassword(r);
}
std::string ResendText(const IJsonWebRequest& r) {
    return AccountErrorTexts::ResendValidation(r);
}

WebAPI& Api() {
    return WebAPI::Instance();
}

class AccountErrorTextsTest : public ::testing::Test {
protected:
    // Runs once for the suite, so its tests share one server and its accounts. One account is
    // validated and the other is left unvalidated for the "Compte non validé." row. The password
    // goes in the second argument, ended by a newline, and not among the command's arguments.
    static void SetUpTestSuite() {
        _server = new ServerProcess();
        ASSERT_EQ(_server->Admin({"create-account", "alice@exemple.fr", "--validated"},
                                 std::string(PASSWORD) + "\n"),
                  0);
        ASSERT_EQ(_server->Admin({"create-account", "nonvalide@exemple.fr"}, std::string(PASSWORD) + "\n"),
                  0);
    }
    static void TearDownTestSuite() {
        delete _server;
        _server = nullptr;
    }
    static std::string ServerUrl() { return "http://127.0.0.1:" + std::to_string(_server->Port()) + "/"; }

    static ServerProcess* _server;
};
// Static because the suite's set-up and tear-down run without a fixture object; they create and
// delete the server.
ServerProcess* AccountErrorTextsTest::_server = nullptr;

TEST_F(AccountErrorTextsTest, TheServersErrorsGiveTheScreensTexts) {
    BackendRig rig(ServerUrl());
    // The rows leave the accounts as they were, since each request is expected to fail. Both reset
    // rows send the same wrong code, and the weak password is what the server reports when both
    // are wrong. The outdated key is sent with an empty password. A taken e-mail is an HTTP error,
    // yet its alert is marked as success and leads to sign-in.
    const Case cases[] = {
        {"login, unknown account",
         [] { return Api().Login("personne@exemple.fr", PASSWORD, "", std::nullopt); }, LoginText,
         "Oups ! Il semble que ce compte n'existe pas !"},
        {"login, wrong password",
         [] { return Api().Login("alice@exemple.fr", "Faux123!", "", std::nullopt); }, LoginText,
         "Mot de passe incorrect."},
        {"login, outdated key",
         [] { return Api().Login("alice@exemple.fr", "", "cle-perimee", std::nullopt); }, LoginText,
         "Votre session a expiré. Veuillez vous reconnecter."},
        {"login, not validated",
         [] { return Api().Login("nonvalide@exemple.fr", PASSWORD, "", std::nullopt); }, LoginText,
         "Compte non validé."},
        {"createAccount, bad e-mail", [] { return Api().CreateAccount("pas-un-email", PASSWORD); },
         CreateAccountText, "Email invalide. | Fermer"},
        {"createAccount, weak password",
         [] { return Api().CreateAccount("neuf@exemple.fr", "sansspecial1"); }, CreateAccountText,
         "Mot de passe invalide. | Fermer"},
        {"createAccount, e-mail taken", [] { return Api().CreateAccount("alice@exemple.fr", PASSWORD); },
         CreateAccountText, "Oups ! Cet email a déjà été utilisé ! | Se connecter | success | sign-in"},
        {"forgotPassword, unknown account", [] { return Api().ForgotPassword("personne@exemple.fr"); },
         ForgotText, "Ce compte n'existe pas."},
        {"resetPassword, wrong code",
         [] { return Api().ResetPassword("alice@exemple.fr", "12345678", "Valide123!"); }, ResetText,
         "Le code a expiré ou est incorrect."},
        {"resetPassword, weak password",
         [] { return Api().ResetPassword("alice@exemple.fr", "12345678", "x"); }, ResetText,
         "Mot de passe invalide."},
        {"resendValidation, validated", [] { return Api().ResendValidation("alice@exemple.fr"); }, ResendText,
         "Ce compte a déjà été validé"},
        {"resendValidation, unknown account", [] { return Api().ResendValidation("personne@exemple.fr"); },
         ResendText, "Oups ! Il semble que ce compte n'existe pas !"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(rig, c.call, c.reaction), c.expected) << c.what;

    // Asked apart from the table because the answer is a bool, not a text. It starts false, so a
    // missing answer fails the test.
    auto unknown = Api().Login("personne@exemple.fr", PASSWORD, "", std::nullopt);
    bool opensCreation = false;
    unknown->SubscribeOnce([&](auto& r) { opensCreation = AccountErrorTexts::LoginOpensAccountCreation(r); });
    ASSERT_TRUE(rig.PumpUntilIdle());
    EXPECT_TRUE(opensCreation);
}

TEST_F(AccountErrorTextsTest, AnUnreachableServerGivesTheNetworkTexts) {
    Quillane::Testing::DroppingPeer dropping; // closes every connection unanswered
    BackendRig rig(dropping.Url("/"));
    std::string transport;
    // The transport's own wording is not fixed, so it is taken from the request to build the
    // expected text.
    const Reaction loginText = [&](const IJsonWebRequest& r) {
        transport = r.GetError();
        return AccountErrorTexts::Login(r);
    };
    // Kept in a variable first: the order in which EXPECT_EQ evaluates its arguments is
    // unspecified, and `transport` must be filled before the expected text is joined.
    const std::string shown = Shown(
        rig, [] { return Api().Login("alice@exemple.fr", PASSWORD, "", std::nullopt); }, loginText);
    EXPECT_EQ(shown, CONNECT_FAILED + "\n<size=20>Erreur : " + transport + "</size>");
    // An empty error would make the comparison above pass while showing the user no cause.
    EXPECT_FALSE(transport.empty());
    // Login is left out here because its text carries the transport error; these four are fixed.
    const Case cases[] = {
        {"createAccount", [] { return Api().CreateAccount("neuf@exemple.fr", PASSWORD); }, CreateAccountText,
         "Impossible de se connecter au serveur | Fermer"},
        {"forgotPassword", [] { return Api().ForgotPassword("alice@exemple.fr"); }, ForgotText, REACH_FAILED},
        {"resetPassword", [] { return Api().ResetPassword("alice@exemple.fr", "1", "Valide123!"); },
         ResetText, REACH_FAILED},
        {"resendValidation", [] { return Api().ResendValidation("alice@exemple.fr"); }, ResendText,
         CONNECT_FAILED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(rig, c.call, c.reaction), c.expected) << c.what;
}

// Error strings the screens do not know.
TEST_F(AccountErrorTextsTest, AnyOtherErrorGivesTheUnknownTextOrNothing) {
    BackendStub peer;
    // Set once and used for the five calls below. The error string is one the texts have no entry
    // for, so the fallback is reached.
    peer.AnswerJson(R"({"error":"too_many_attempts"})", 429);
    BackendRig rig(peer.BaseUrl());
    const std::string unknown = AccountErrorTexts::UNKNOWN;
    // Account creation differs from the others: an unknown error gives no alert at all, not the
    // unknown text.
    const Case cases[] = {
        {"login", [] { return Api().Login("a@b.fr", PASSWORD, "", std::nullopt); }, LoginText, unknown},
        {"createAccount", [] { return Api().CreateAccount("a@b.fr", PASSWORD); }, CreateAccountText,
         "(nothing)"},
        {"forgotPassword", [] { return Api().ForgotPassword("a@b.fr"); }, ForgotText, unknown},
        {"resetPassword", [] { return Api().ResetPassword("a@b.fr", "1", "p"); }, ResetText, unknown},
        {"resendValidation", [] { return Api().ResendValidation("a@b.fr"); }, ResendText, unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(rig, c.call, c.reaction), c.expected) << c.what;
}

} // namespace
