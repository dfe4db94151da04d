// The account and device endpoints through the real server binary.

#include "ApiClient.h"
#include "ServerProcess.h"

#include "wire/AccountSessionBodies.h"
#include "wire/DeviceBodies.h"
#include "wire/IdBodies.h"
#include "wire/LoginResultBody.h"
#include "wire/PasswordBodies.h"
#include "wire/ProfileBodies.h"
#include "wire/RefreshConnectionKeyBody.h"
#include "wire/SignInQrBodies.h"

#include <gtest/gtest.h>

#include <barrier>
#include <regex>
#include <thread>
#include <vector>

namespace {

using namespace QuillaneAPI;
using Quillane::Testing::ApiClient;
using Quillane::Testing::ServerProcess;

// This value meets the password rules that the error table breaks one at a time: "court1!" has a
// digit and a special character but just seven characters, "sanschiffre!" has no digit and
// "sansspecial1" no special character. The accounts made through the admin command start with it.
constexpr const char* PASSWORD = "Secret123!";

// With a key and an empty password the body signs in by key. The last constructor argument is the
// QR data, left absent here, so the QR tests build their LoginBody directly.
LoginBody Credentials(const std::string& login, const std::string& password, const std::string& key = {}) {
    return LoginBody(login, password, key, std::nullopt);
}

// Fills the login part of a larger request. T must derive from LoginBody and be
// default-constructible. The cast to a reference makes the assignment land in the base part of
// body rather than in a temporary copy; T's own fields keep their defaults until the test sets
// them.
template <class T> T WithCredentials(const LoginBody& credentials) {
    T body;
    static_cast<LoginBody&>(body) = credentials;
    return body;
}

// Returns the first capture group of the first match, or an empty string when nothing matches, so
// the pattern needs one group and callers test the result for emptiness or length before relying
// on it.
std::string Find(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : std::string();
}

class AccountEndpointsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _server = new ServerProcess();
        // Alice and Bob skip the mailed link, which lets tests sign them in straight away, and
        // having two accounts lets tests try one family's key against the other.
        for (const char* email : {"alice@exemple.fr", "bob@exemple.fr"})
            ASSERT_EQ(_server->Admin({"create-account", email, "--validated"}, std::string(PASSWORD) + "\n"),
                      0);
        // Left unvalidated on purpose: the error table needs its 403 answer, and the resend test
        // later validates it.
        ASSERT_EQ(_server->Admin({"create-account", "nonvalide@exemple.fr"}, std::string(PASSWORD) + "\n"),
                  0);
    }
    static void TearDownTestSuite() {
        delete _server;
        _server = nullptr;
    }

    // Signs in by password and hands back the key of that sign-in. The check is an EXPECT because
    // ASSERT macros need a function returning void; after a failure the test therefore goes on
    // with whatever key the answer held.
    std::string KeyOf(const std::string& email) {
        const auto answer = _client.Post<LoginResultBody>("/api/login.php", Credentials(email, PASSWORD));
        EXPECT_EQ(answer.status, 200) << answer.result.error;
        return answer.result.connectionKey;
    }

    static ServerProcess* _server;
    // Built anew for each test. GoogleTest constructs the fixture after SetUpTestSuite has run,
    // which is what makes dereferencing _server here valid.
    ApiClient _client{_server->Port()};
};
ServerProcess* AccountEndpointsTest::_server = nullptr;

TEST_F(AccountEndpointsTest, ANewAccountIsValidatedFromTheMailedLinkThenSignsIn) {
    const std::string email = "nouveau@exemple.fr";
    EXPECT_EQ(_client.Post<ErrorBody>("/api/createAccount.php", Credentials(email, PASSWORD)).status, 200);
    EXPECT_EQ(_client.Post<LoginResultBody>("/api/login.php", Credentials(email, PASSWORD)).result.error,
              "not_validated");
    // Exactly one mail also shows that the refused sign-in above did not send a second link.
    const auto mails = _server->MailsTo(email);
    ASSERT_EQ(mails.size(), 1u);
    // The captured alphabet is letters, digits, "_" and "-", so the token can be put back in a
    // query string without escaping.
    const std::string token = Find(mails[0], "validate\\?token=([A-Za-z0-9_-]+)");
    ASSERT_FALSE(token.empty());
    const auto page = _client.Get("/validate?token=" + token);
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.body.find("validé"), std::string::npos);

    const auto login = _client.Post<LoginResultBody>("/api/login.php", Credentials(email, PASSWORD));
    EXPECT_EQ(login.status, 200);
    EXPECT_GT(login.result.id, 0u);
    // Base64 carries 6 bits per character: 32 bytes are 256 bits, and 256 / 6 rounds up to 43
    // characters when no padding is added.
    EXPECT_EQ(login.result.connectionKey.size(), 43u); // 32 random bytes
    EXPECT_TRUE(login.result.profiles.empty());
    // The same link opened again shows the expired page, so a validation token works once.
    EXPECT_NE(_client.Get("/validate?token=" + token).body.find("expiré"), std::string::npos);
}

TEST_F(AccountEndpointsTest, SigningInWithAKeyTradesItForANewOne) {
    const std::string first = KeyOf("alice@exemple.fr");
    // The password is left empty, so the key alone has to authenticate this call.
    const auto again =
        _client.Post<LoginResultBody>("/api/login.php", Credentials("alice@exemple.fr", "", first));
    EXPECT_EQ(again.status, 200);
    EXPECT_NE(again.result.connectionKey, first);
    // Login refuses the traded key at once, even though the new one has not been used yet. The
    // refresh test below shows a softer rule on linkDevice, where the old key passes for a while.
    EXPECT_EQ(_client.Post<LoginResultBody>("/api/login.php", Credentials("alice@exemple.fr", "", first))
                  .result.error,
              "invalid_connection_key");
}

TEST_F(AccountEndpointsTest, ARefreshedKeyReplacesTheOldOne) {
    const std::string old = KeyOf("alice@exemple.fr");
    const auto refreshed = _client.Post<RefreshConnectionKeyResultBody>(
        "/api/refreshConnectionKey.php", RefreshConnectionKeyBody{"alice@exemple.fr", old});
    ASSERT_EQ(refreshed.status, 200);
    ASSERT_FALSE(refreshed.result.connectionKey.empty());
    // Sent raw so that the exact bytes of the answer can be compared, including the member order
    // and the empty connectionKey that comes with the error.
    const auto reuse =
        _client.PostRaw("/api/refreshConnectionKey.php",
                        Quillane::Serialize(RefreshConnectionKeyBody{"alice@exemple.fr", old}));
    EXPECT_EQ(reuse.status, 401);
    EXPECT_EQ(reuse.body, R"({"connectionKey":"","error":"invalid_connection_key"})");
    // The calls the device sent before the renewal landed still pass with the old key, until the
    // new one is first used.
    auto device = WithCredentials<LinkDeviceBody>(Credentials("alice@exemple.fr", "", old));
    device.uuid = "tablette-1";
    // The old key still passes here although the refresh endpoint has just refused it: it can no
    // longer obtain a new key, but it still authenticates ordinary calls.
    EXPECT_EQ(_client.Post<ErrorBody>("/api/linkDevice.php", device).status, 200);
    // This first use of the new key is what retires the old one. Without this call, the final
    // check with the old key would meet the same tolerance as the one above.
    device.connectionKey = refreshed.result.connectionKey;
    EXPECT_EQ(_client.Post<ErrorBody>("/api/linkDevice.php", device).status, 200);
    device.connectionKey = old;
    EXPECT_EQ(_client.Post<ErrorBody>("/api/linkDevice.php", device).result.error, "invalid_connection_key");
}

TEST_F(AccountEndpointsTest, DevicesAndAccountSessionsLiveAndClose) {
    // One key serves the whole test, because the device and session endpoints authenticate with it
    // without trading it as login does.
    const LoginBody credentials = Credentials("alice@exemple.fr", "", KeyOf("alice@exemple.fr"));
    auto device = WithCredentials<DeviceBody>(credentials);
    device.uuid = "0f8e-tablette";
    device.model = "Tab 8";
    device.os = "Android 14";
    device.type = "Handheld";
    device.systemFamily = "Other";
    EXPECT_EQ(_client.Post<ErrorBody>("/api/createDevice.php", device).status, 200);
    EXPECT_EQ(_client.Post<ErrorBody>("/api/createDevice.php", device).status, 200); // again: updated

    auto create = WithCredentials<AccountSessionCreateBody>(credentials);
    create.deviceUuid = device.uuid;
    const auto session = _client.Post<UlongIdBody>("/api/createAccountSession.php", create);
    ASSERT_EQ(session.status, 200);
    // 2^53 is 9007199254740992, the point past which a double no longer holds every integer. A
    // client that reads JSON numbers as doubles could therefore send back a different id.
    EXPECT_GT(session.result.id, 1ull << 53); // clients must keep 64-bit ids exact

    auto update = WithCredentials<AccountSessionUpdateBody>(credentials);
    // The closed flag keeps its default for the first update, which leaves the session open;
    // setting it for the second update ends it.
    update.sessionId = session.result.id;
    EXPECT_EQ(_client.Post<ErrorBody>("/api/updateAccountSession.php", update).status, 200); // keep-alive
    update.closed = true;
    EXPECT_EQ(_client.Post<ErrorBody>("/api/updateAccountSession.php", update).status, 200);
    // The very same closing request is sent twice. Closing is not repeatable: the second gets a
    // 409 rather than a silent success.
    const auto late = _client.Post<ErrorBody>("/api/updateAccountSession.php", update);
    EXPECT_EQ(late.status, 409);
    EXPECT_EQ(late.result.error, "session_closed");
}

TEST_F(AccountEndpointsTest, OneFamilysKeyNeverOpensAnother) {
    const std::string aliceKey = KeyOf("alice@exemple.fr");
    const std::string bobKey = KeyOf("bob@exemple.fr");
    EXPECT_EQ(_client.Post<LoginResultBody>("/api/login.php", Credentials("bob@exemple.fr", "", aliceKey))
                  .result.error,
              "invalid_connection_key");

    auto create = WithCredentials<AccountSessionCreateBody>(Credentials("alice@exemple.fr", "", aliceKey));
    create.deviceUuid = "d";
    const std::uint64_t aliceSession =
        _client.Post<UlongIdBody>("/api/createAccountSession.php", create).result.id;
    // Bob authenticates correctly here, so the refusal comes from who owns the session. The answer
    // is the same not_found as for an unknown id, which does not reveal that the session exists.
    auto update = WithCredentials<AccountSessionUpdateBody>(Credentials("bob@exemple.fr", "", bobKey));
    update.sessionId = aliceSession;
    update.closed = true;
    EXPECT_EQ(_client.Post<ErrorBody>("/api/updateAccountSession.php", update).result.error, "not_found");
    // Bob's key named with Alice's e-mail is refused as well.
    update = WithCredentials<AccountSessionUpdateBody>(Credentials("alice@exemple.fr", "", bobKey));
    // The assignment above replaced the whole body, so the session id has to be set again. The key
    // is refused before the session matters, hence a different error from the previous one.
    update.sessionId = aliceSession;
    EXPECT_EQ(_client.Post<ErrorBody>("/api/updateAccountSession.php", update).result.error,
              "invalid_connection_key");
}

TEST_F(AccountEndpointsTest, TheBearerHeaderAuthenticatesABodyWithoutKey) {
    const std::string key = KeyOf("bob@exemple.fr");
    // The body carries neither password nor key; the third argument of Post supplies the key
    // instead. A wrong key and no key at all give two different errors, which the last two checks
    // tell apart.
    auto device = WithCredentials<LinkDeviceBody>(Credentials("bob@exemple.fr", ""));
    device.uuid = "telephone";
    EXPECT_EQ(_client.Post<ErrorBody>("/api/linkDevice.php", device, key).status, 200);
    EXPECT_EQ(_client.Post<ErrorBody>("/api/linkDevice.php", device, "forged").result.error,
              "invalid_connection_key");
    EXPECT_EQ(_client.Post<ErrorBody>("/api/linkDevice.php", device).result.error, "unauthorized");
}

TEST_F(AccountEndpointsTest, AForgottenPasswordIsResetWithTheMailedCodeOnce) {
    const std::string email = "oubli@exemple.fr";
    // A separate account, because the test changes its password and counts its mails; using Alice
    // or Bob would break the other tests, which sign them in with PASSWORD.
    ASSERT_EQ(_server->Admin({"create-account", email, "--validated"}, std::string(PASSWORD) + "\n"), 0);
    // Taken before the reset, so that the last check can show the reset revoked it.
    const std::string oldKey = KeyOf(email);
    EXPECT_EQ(_client.Post<ErrorBody>("/api/forgotPassword.php", ForgotPasswordBody{email}).status, 200);
    const auto mails = _server->MailsTo(email);
    ASSERT_EQ(mails.size(), 1u);
    const std::string code = Find(mails[0], "Code : ([0-9]+)");
    ASSERT_EQ(code.size(), 8u);

    // A refused password does not use up the code: the next call succeeds with the same one. After
    // that success the code is spent, and a third call gets invalid_token even with an acceptable
    // password.
    EXPECT_EQ(_client.Post<ErrorBody>("/api/resetPassword.php", ResetPasswordBody{email, code, "faible"})
                  .result.error,
              "invalid_password");
    EXPECT_EQ(_client.Post<ErrorBody>("/api/resetPassword.php", ResetPasswordBody{email, code, "Nouveau456?"})
                  .status,
              200);
    EXPECT_EQ(_client.Post<ErrorBody>("/api/resetPassword.php", ResetPasswordBody{email, code, "Encore789?"})
                  .result.error,
              "invalid_token");
    EXPECT_EQ(_client.Post<LoginResultBody>("/api/login.php", Credentials(email, PASSWORD)).result.error,
              "password_incorrect");
    EXPECT_EQ(_client.Post<LoginResultBody>("/api/login.php", Credentials(email, "Nouveau456?")).status, 200);
    // A new password signs every device out.
    EXPECT_EQ(_client.Post<LoginResultBody>("/api/login.php", Credentials(email, "", oldKey)).result.error,
              "invalid_connection_key");
}

TEST_F(AccountEndpointsTest, EveryErrorComesWithItsStatusAndTheRecordsOtherMembers) {
    // The body is an owned string because most rows build it at run time, whereas path and error
    // point to literals that outlive the table.
    struct Case {
        const char* path;
        std::string body;
        int status;
        const char* error;
    };
    const auto login = [](const std::string& l, const std::string& p, const std::string& k = {}) {
        return Quillane::Serialize(Credentials(l, p, k));
    };
    const std::vector<Case> cases = {
        {"/api/login.php", login("personne@exemple.fr", PASSWORD), 404, "not_found"},
        {"/api/login.php", login("bob@exemple.fr", "Mauvais123!"), 401, "password_incorrect"},
        {"/api/login.php", login("bob@exemple.fr", "", "cle-inconnue"), 401, "invalid_connection_key"},
        {"/api/login.php", login("bob@exemple.fr", ""), 401, "invalid_connection_key"},
        {"/api/login.php", login("nonvalide@exemple.fr", PASSWORD), 403, "not_validated"},
        {"/api/login.php", R"({"login":"bob@exemple.fr","qrData":"Ym9i"})", 401, "invalid_qr_data"},
        {"/api/createAccount.php", login("pas-un-email", PASSWORD), 400, "invalid_email"},
        {"/api/createAccount.php", login("neuf@exemple.fr", "court1!"), 400, "invalid_password"},
        {"/api/createAccount.php", login("neuf@exemple.fr", "sanschiffre!"), 400, "invalid_password"},
        {"/api/createAccount.php", login("neuf@exemple.fr", "sansspecial1"), 400, "invalid_password"},
        {"/api/createAccount.php", login("Alice@Exemple.FR", PASSWORD), 409, "already_exists"},
        {"/api/forgotPassword.php", R"({"login":"personne@exemple.fr"})", 404, "account_not_found"},
        {"/api/resetPassword.php", R"({"login":"bob@exemple.fr","token":"12345678","password":"Valide123!"})",
         400, "invalid_token"},
        {"/api/resetPassword.php", R"({"login":"bob@exemple.fr","token":"12345678","password":"x"})", 400,
         "invalid_password"},
        {"/api/resendValidation.php", login("bob@exemple.fr", ""), 409, "already_validated"},
        {"/api/resendValidation.php", login("personne@exemple.fr", ""), 404, "not_found"},
        {"/api/refreshConnectionKey.php", R"({"login":"personne@exemple.fr","connectionKey":"k"})", 404,
         "not_found"},
        {"/api/refreshConnectionKey.php", R"({"login":"bob@exemple.fr","connectionKey":"k"})", 401,
         "invalid_connection_key"},
        {"/api/createDevice.php", R"({"uuid":"x"})", 401, "unauthorized"},
        {"/api/createAccountSession.php", login("bob@exemple.fr", "Mauvais123!"), 401, "password_incorrect"},
        {"/api/updateAccountSession.php", login("bob@exemple.fr", PASSWORD), 404, "not_found"},
        {"/api/createSignInQr.php", login("bob@exemple.fr", PASSWORD), 404, "profile_not_found"},
    };
    for (const Case& c : cases) {
        const auto answer = _client.PostRaw(c.path, c.body);
        // The path and body are printed on failure because every row runs through this same line;
        // they are what identifies the row.
        EXPECT_EQ(answer.status, c.status) << c.path << " " << c.body;
        EXPECT_EQ(answer.contentType, "application/json");
        // Parsing throws if the answer is not valid JSON, and at() throws if the error member is
        // absent, so either one fails the test.
        const auto json = boost::json::parse(answer.body).as_object();
        EXPECT_EQ(json.at("error").as_string(), c.error) << c.path << " " << c.body;
    }
    // The error answer of login is a whole LoginResultBody.
    EXPECT_EQ(_client.PostRaw("/api/login.php", login("personne@exemple.fr", PASSWORD)).body,
              R"({"error":"not_found","id":0,"connectionKey":"","profiles":[]})");
}

TEST_F(AccountEndpointsTest, ResendingTheValidationMailsANewLink) {
    EXPECT_EQ(
        _client.Post<ErrorBody>("/api/resendValidation.php", Credentials("nonvalide@exemple.fr", "")).status,
        200);
    const auto mails = _server->MailsTo("nonvalide@exemple.fr");
    ASSERT_FALSE(mails.empty());
    // The last mail is taken and the count left open, since what matters is that the newest link
    // works.
    const std::string token = Find(mails.back(), "validate\\?token=([A-Za-z0-9_-]+)");
    EXPECT_EQ(_client.Get("/validate?token=" + token).status, 200);
    // The page's status alone would not prove that the account changed; this answer does. From
    // here on the account is validated, so the 403 row for it in the error table has to run
    // earlier.
    EXPECT_EQ(_client.Post<ErrorBody>("/api/resendValidation.php", Credentials("nonvalide@exemple.fr", ""))
                  .result.error,
              "already_validated");
}

TEST_F(AccountEndpointsTest, ASignInQrOpensTheAccountOnAnotherDeviceOnce) {
    const std::string key = KeyOf("bob@exemple.fr");
    ProfileAndLoginBody profile;
    profile.name = "Jules";
    profile.age = 5;
    profile.login = "bob@exemple.fr";
    profile.connectionKey = key;
    const auto created = _client.Post<UintIdBody>("/api/createProfile.php", profile);
    ASSERT_EQ(created.status, 200) << created.result.error;

    auto request = WithCredentials<SignInQrCreateBody>(Credentials("bob@exemple.fr", "", key));
    // The code is made for one profile of the account, and the server checks that the profile
    // belongs to the caller, as the end of this test shows with Alice.
    request.profileId = created.result.id;
    const auto qr = _client.Post<SignInQrResultBody>("/api/createSignInQr.php", request);
    ASSERT_EQ(qr.status, 200) << qr.result.error;
    EXPECT_GT(qr.result.expiresIn, 0);

    // Shown with another account's e-mail, the code is refused and stays usable by its family.
    EXPECT_EQ(
        _client
            .Post<LoginResultBody>("/api/login.php", LoginBody("alice@exemple.fr", "", "", qr.result.qrData))
            .result.error,
        "invalid_qr_data");
    const LoginBody byQr("bob@exemple.fr", "", "", qr.result.qrData);
    const auto signedIn = _client.Post<LoginResultBody>("/api/login.php", byQr);
    ASSERT_EQ(signedIn.status, 200) << signedIn.result.error;
    // This counts on no other test creating a profile for Bob on the shared server.
    ASSERT_EQ(signedIn.result.profiles.size(), 1u);
    EXPECT_EQ(signedIn.result.profiles[0].name, "Jules");
    // Sending the same body again fails, so a code is spent by a successful sign-in, while the
    // refused attempt under Alice's e-mail did not spend it.
    EXPECT_EQ(_client.Post<LoginResultBody>("/api/login.php", byQr).result.error, "invalid_qr_data");

    // The admin command makes one too; Alice cannot make one for Bob's child.
    std::string output;
    ASSERT_EQ(_server->Admin({"make-qr", "bob@exemple.fr", std::to_string(created.result.id)}, "", &output),
              0);
    // Removes the last character of the command's output so that the code alone is sent. pop_back
    // needs a non-empty string, hence the exit status is asserted first.
    output.pop_back();
    // No e-mail is given: the code is enough to find the account. When an e-mail is given it must
    // match, as the refusal with Alice's shows.
    EXPECT_EQ(_client.Post<LoginResultBody>("/api/login.php", LoginBody("", "", "", output)).status, 200);
    request =
        WithCredentials<SignInQrCreateBody>(Credentials("alice@exemple.fr", "", KeyOf("alice@exemple.fr")));
    request.profileId = created.result.id;
    EXPECT_EQ(_client.Post<SignInQrResultBody>("/api/createSignInQr.php", request).result.error,
              "profile_not_found");
}

TEST(AccountEndpointsLimits, RepeatedFailedSignInsAreRefusedForAWhile) {
    // A server of its own, because the low limits and the failures counted here would lock the
    // accounts of the shared one.
    ServerProcess server(
        {.extraArguments = {"--login-failures-per-email", "3", "--login-failures-per-address", "6"}});
    ASSERT_EQ(server.Admin({"create-account", "a@exemple.fr", "--validated"}, std::string(PASSWORD) + "\n"),
              0);
    ASSERT_EQ(server.Admin({"create-account", "b@exemple.fr", "--validated"}, std::string(PASSWORD) + "\n"),
              0);
    ApiClient client(server.Port());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(client.Post<LoginResultBody>("/api/login.php", Credentials("a@exemple.fr", "Faux1234!"))
                      .result.error,
                  "password_incorrect");
    // The password is right this time, so the refusal comes from the three earlier failures and
    // not from the credentials.
    const auto blocked =
        client.Post<LoginResultBody>("/api/login.php", Credentials("a@exemple.fr", PASSWORD));
    EXPECT_EQ(blocked.status, 429);
    EXPECT_EQ(blocked.result.error, "too_many_attempts");
    // Another e-mail from the same address still passes until the address limit.
    EXPECT_EQ(client.Post<LoginResultBody>("/api/login.php", Credentials("b@exemple.fr", PASSWORD)).status,
              200);
    // These bring b to three failures and the address to six, three from a and three from b, so
    // the correct password sent next is refused too.
    for (int i = 0; i < 3; ++i)
        client.Post<LoginResultBody>("/api/login.php", Credentials("b@exemple.fr", "Faux1234!"));
    EXPECT_EQ(client.Post<LoginResultBody>("/api/login.php", Credentials("b@exemple.fr", PASSWORD)).status,
              429);
}

TEST(AccountEndpointsLimits, GuessesSentAtOnceGetNoMoreTriesThanGuessesInTurn) {
    // The real password cost: while the hashes run, the other guesses are already in.
    ServerProcess server({.fastHashing = false, .extraArguments = {"--login-failures-per-email", "5"}});
    ASSERT_EQ(
        server.Admin({"create-account", "cible@exemple.fr", "--validated"}, std::string(PASSWORD) + "\n"), 0);
    constexpr int guesses = 24;
    // The count must equal the number of threads that arrive; with fewer arrivals, the waiting
    // threads would block forever.
    std::barrier start(guesses);
    // Sized before the threads start, so each one writes its own element without a lock and the
    // vector never reallocates under them.
    std::vector<std::string> errors(guesses);
    std::vector<std::thread> guessers;
    for (int i = 0; i < guesses; ++i)
        guessers.emplace_back([&, i] {
            // Each thread has its own client, so the guesses travel at the same time. The index is
            // captured by value because the loop variable changes while the threads run.
            ApiClient client(server.Port());
            client.Get("/connected"); // the connection is open before the guesses leave together
            start.arrive_and_wait();
            errors[i] =
                client
                    .Post<LoginResultBody>(
                        "/api/login.php", Credentials("cible@exemple.fr", "Devine" + std::to_string(i) + "!"))
                    .result.error;
        });
    // The joins must come before the counts: they make the writes to errors visible here and keep
    // the captured locals alive until the last thread is done.
    for (auto& guesser : guessers)
        guesser.join();
    // The two counts add up to 24, 5 tried and 19 refused, so no guess got another answer. A
    // server that counted a failure only once its hash was finished would let more than five
    // through.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "password_incorrect"), 5);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "too_many_attempts"), guesses - 5);
}

TEST(AccountEndpointsLimits, BogusKeysNeverLockAFamilyOutAndWrongPasswordsNeverLockTheReset) {
    ServerProcess server({.extraArguments = {"--login-failures-per-email", "3"}});
    const std::string email = "famille@exemple.fr";
    ASSERT_EQ(server.Admin({"create-account", email, "--validated"}, std::string(PASSWORD) + "\n"), 0);
    ApiClient client(server.Port());
    // Anyone can send bogus keys for the e-mail: no password is needed for that.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(
            client.Post<LoginResultBody>("/api/login.php", Credentials(email, "", "faux" + std::to_string(i)))
                .result.error,
            "invalid_connection_key");
    // Six bogus keys are twice the limit of three, yet the password still works and so does the
    // key it returns: failures by key do not count against the e-mail.
    const auto byPassword = client.Post<LoginResultBody>("/api/login.php", Credentials(email, PASSWORD));
    ASSERT_EQ(byPassword.status, 200) << byPassword.result.error;
    EXPECT_EQ(
        client
            .Post<LoginResultBody>("/api/login.php", Credentials(email, "", byPassword.result.connectionKey))
            .status,
        200);

    // Wrong passwords lock the password sign-in, not the reset by mailed code.
    for (int i = 0; i < 3; ++i)
        client.Post<LoginResultBody>("/api/login.php", Credentials(email, "Faux1234!"));
    // Three wrong passwords do reach the limit, and even the right one is now refused. The reset
    // below therefore runs while the password sign-in is locked.
    EXPECT_EQ(client.Post<LoginResultBody>("/api/login.php", Credentials(email, PASSWORD)).result.error,
              "too_many_attempts");
    ASSERT_EQ(client.Post<ErrorBody>("/api/forgotPassword.php", ForgotPasswordBody{email}).status, 200);
    const auto mails = server.MailsTo(email);
    ASSERT_EQ(mails.size(), 1u);
    const std::string code = Find(mails[0], "Code : ([0-9]+)");
    const auto reset =
        client.Post<ErrorBody>("/api/resetPassword.php", ResetPasswordBody{email, code, "Nouveau456?"});
    EXPECT_EQ(reset.status, 200) << reset.result.error;
    // The mailed code proved the address: the new password signs in at once.
    EXPECT_EQ(client.Post<LoginResultBody>("/api/login.php", Credentials(email, "Nouveau456?")).status, 200);
}

TEST(AccountEndpointsDev, TheDevFlagValidatesNewAccountsAtOnce) {
    // With the dev option an account created through the public endpoint can sign in without
    // opening a link, and no mail is sent for it.
    ServerProcess server({.dev = true});
    ApiClient client(server.Port());
    EXPECT_EQ(
        client.Post<ErrorBody>("/api/createAccount.php", Credentials("dev@exemple.fr", PASSWORD)).status,
        200);
    EXPECT_EQ(client.Post<LoginResultBody>("/api/login.php", Credentials("dev@exemple.fr", PASSWORD)).status,
              200);
    EXPECT_TRUE(server.MailsTo("dev@exemple.fr").empty());
}

} // namespace
