// Running the server: start, stop, restart on the same database, admin commands.

#include "ApiClient.h"
#include "ServerProcess.h"

#include "wire/LoginBody.h"
#include "wire/LoginResultBody.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using Quillane::Testing::ApiClient;
using Quillane::Testing::RunServerBinary;
using Quillane::Testing::ServerProcess;

constexpr const char* PASSWORD = "Secret123!";

// Fills a login body for a password login: the third field, the connection key, stays empty.
QuillaneAPI::LoginBody Credentials(const std::string& login, const std::string& password) {
    return QuillaneAPI::LoginBody(login, password, "", std::nullopt);
}

TEST(ServerOperations, ARestartKeepsTheAccountsAndMigratesNothingTwice) {
    ServerProcess first;
    ASSERT_EQ(
        first.Admin({"create-account", "garde@exemple.fr", "--validated"}, std::string(PASSWORD) + "\n"), 0);
    // The key outlives the first server because the second one has to accept it.
    std::string key;
    {
        ApiClient client(first.Port());
        key = client
                  .Post<QuillaneAPI::LoginResultBody>("/api/login.php",
                                                      Credentials("garde@exemple.fr", PASSWORD))
                  .result.connectionKey;
    }
    // The first process must have ended before another one opens its database.
    EXPECT_EQ(first.Stop(), 0);
    // The second server has a temporary directory of its own but opens the first one's database.
    // `first` has to stay in scope: its destructor deletes the directory that holds the file.
    ServerProcess second({.databasePath = first.DatabasePath()});
    ApiClient client(second.Port());
    // Logs in with an empty password and the key from before the restart, so both the account and
    // its key must have been kept in the database.
    const auto answer = client.Post<QuillaneAPI::LoginResultBody>(
        "/api/login.php", QuillaneAPI::LoginBody("garde@exemple.fr", "", key, std::nullopt));
    EXPECT_EQ(answer.status, 200) << answer.result.error;
}

TEST(ServerOperations, AdminCommandsCreateValidateAndListWithoutSecrets) {
    ServerProcess server;
    std::string output;
    // The login is given in mixed case and must come back in lower case. The next command, already
    // in lower case, then meets the same account and fails.
    EXPECT_EQ(server.Admin({"create-account", "Admin@Exemple.fr"}, std::string(PASSWORD) + "\n", &output), 0);
    EXPECT_NE(output.find("admin@exemple.fr"), std::string::npos);
    EXPECT_EQ(server.Admin({"create-account", "admin@exemple.fr"}, std::string(PASSWORD) + "\n", &output), 1);
    EXPECT_EQ(output, "error: already_exists\n");
    EXPECT_EQ(server.Admin({"create-account", "faible@exemple.fr"}, "court\n", &output), 1);
    EXPECT_EQ(output, "error: invalid_password\n");

    // The account was created without --validated, so it still awaits validation and a new mail
    // can be asked for. That mail is what list-outbox has to show.
    ApiClient client(server.Port());
    EXPECT_EQ(
        client.Post<QuillaneAPI::ErrorBody>("/api/resendValidation.php", Credentials("admin@exemple.fr", ""))
            .status,
        200);
    EXPECT_EQ(server.Admin({"list-outbox"}, "", &output), 0);
    EXPECT_NE(output.find("admin@exemple.fr"), std::string::npos);
    EXPECT_EQ(output.find("token="), std::string::npos); // the listing never shows the link

    // The login that follows succeeds once this command has validated the account.
    EXPECT_EQ(server.Admin({"validate", "admin@exemple.fr"}, "", &output), 0);
    EXPECT_EQ(
        client.Post<QuillaneAPI::LoginResultBody>("/api/login.php", Credentials("admin@exemple.fr", PASSWORD))
            .status,
        200);
    EXPECT_EQ(server.Admin({"validate", "personne@exemple.fr"}, "", &output), 1);
    EXPECT_EQ(server.Admin({"make-qr", "admin@exemple.fr", "999"}, "", &output), 1);
    EXPECT_EQ(output, "error: profile_not_found\n");
}

TEST(ServerOperations, TheLogHasALinePerRequestButNeverPasswordsKeysOrMailedSecrets) {
    ServerProcess server;
    ApiClient client(server.Port());
    // These requests leave the log lines checked at the end: an account created, a login refused
    // with 401, a validation and a login accepted with 200. Each one carries or returns something
    // the log must not contain.
    client.Post<QuillaneAPI::ErrorBody>("/api/createAccount.php", Credentials("log@exemple.fr", PASSWORD));
    client.Post<QuillaneAPI::LoginResultBody>("/api/login.php", Credentials("log@exemple.fr", "Mauvais123!"));
    const auto mails = server.MailsTo("log@exemple.fr");
    // Stops the test here if there is no mail, since the next line reads the first one.
    ASSERT_EQ(mails.size(), 1u);
    // Skips the six characters of "token=" and takes the 43 that follow.
    const std::string link = mails[0].substr(mails[0].find("token=") + 6, 43);
    EXPECT_EQ(client.Get("/validate?token=" + link).status, 200);
    const std::string key =
        client.Post<QuillaneAPI::LoginResultBody>("/api/login.php", Credentials("log@exemple.fr", PASSWORD))
            .result.connectionKey;
    EXPECT_EQ(server.Stop(), 0); // the client's idle kept-alive connection does not hold the stop

    std::ifstream in(server.Directory() / "server.log");
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    EXPECT_NE(log.find("mail to log@exemple.fr"), std::string::npos);
    // The validation was requested with its token in the query, yet the expected line has a space
    // straight after /validate: the query is left out of the log.
    for (const std::string& line :
         {"127.0.0.1 POST /api/createAccount.php 200 ", "127.0.0.1 POST /api/login.php 401 ",
          "127.0.0.1 GET /validate 200 ", "127.0.0.1 POST /api/login.php 200 "})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // Covers the right password, the wrong one, the connection key and the mailed token.
    for (const std::string& secret : {std::string(PASSWORD), std::string("Mauvais123!"), key, link})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST(ServerOperations, AStopUnderLoadFinishesWhatItTookAndExitsCleanly) {
    ServerProcess server;
    ASSERT_EQ(
        server.Admin({"create-account", "charge@exemple.fr", "--validated"}, std::string(PASSWORD) + "\n"),
        0);
    std::string key;
    {
        ApiClient client(server.Port());
        key = client
                  .Post<QuillaneAPI::LoginResultBody>("/api/login.php",
                                                      Credentials("charge@exemple.fr", PASSWORD))
                  .result.connectionKey;
    }
    std::atomic<bool> stopping{false};
    std::atomic<int> answered{0}, broken{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < 4; ++c)
        clients.emplace_back([&] {
            // Each thread has a client, and so a connection, of its own.
            ApiClient client(server.Port());
            while (!stopping) {
                // Each one writes a new account session.
                const auto answer =
                    client.PostRaw("/api/createAccountSession.php", R"({"deviceUuid":"d"})", key);
                // Status 0 is the normal way out during a stop. An answer that does arrive must be
                // complete: any status but 200, or a body that is not JSON, counts as broken.
                if (answer.status == 0) break; // refused: the server is going away
                boost::system::error_code error;
                boost::json::parse(answer.body, error);
                (answer.status == 200 && !error ? answered : broken)++;
            }
        });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits for 50 good answers so that the stop falls in the middle of real traffic. A broken
    // answer or the 30 seconds end the wait early.
    while (answered < 50 && broken == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // The stop comes before `stopping` is set, so the clients are still sending while the server
    // shuts down. Setting the flag first would take the load away.
    EXPECT_EQ(server.Stop(), 0);
    stopping = true;
    // The threads use the server and the counters by reference, so they must end before the final
    // count is read and those objects go away.
    for (auto& client : clients)
        client.join();
    EXPECT_EQ(broken, 0);
}

TEST(ServerOperations, HelpAndBadArgumentsExitWithoutServing) {
    std::string output;
    EXPECT_EQ(RunServerBinary({"--help"}, "", &output), 0);
    EXPECT_NE(output.find("--db"), std::string::npos);
    EXPECT_NE(RunServerBinary({"--port", "1"}, "", &output), 0); // no database given
    // The folder does not exist, so the database file cannot be created there.
    EXPECT_NE(RunServerBinary({"--db", "/nonexistent-folder/x/db.sqlite", "--port", "0"}, "", &output), 0);
}

// A server that went on with a damaged file would lose or mangle what it writes next.
TEST(ServerOperations, ADamagedDatabaseIsRefusedAtStartWithAClearMessage) {
    struct Damage {
        const char* what;
        std::streamoff offset;
    };
    // The first case overwrites bytes 12288 to 16383 and leaves the header intact, so opening the
    // file is not enough to notice the damage. The second destroys the header SQLite reads first.
    for (const Damage damage : {Damage{"a page in the middle", 3 * 4096}, Damage{"the file's header", 0}}) {
        ServerProcess first;
        ASSERT_EQ(
            first.Admin({"create-account", "abime@exemple.fr", "--validated"}, std::string(PASSWORD) + "\n"),
            0);
        // The server has to be gone before its file is changed, or it could still write to it.
        ASSERT_EQ(first.Stop(), 0);
        {
            // Opening for both reading and writing keeps the rest of the file; an output stream
            // alone would empty it.
            std::fstream file(first.DatabasePath(), std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(damage.offset);
            const std::string garbage(4096, '\x5a');
            file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
        }
        const auto log = first.Directory() / "refused.log";
        std::string output;
        // RunServerBinary returns once the program has ended, so status 1 means the server gave up
        // by itself.
        EXPECT_EQ(RunServerBinary({"--db", first.DatabasePath().string(), "--port", "0"}, "", &output, log),
                  1)
            << damage.what;
        EXPECT_EQ(output.find("listening"), std::string::npos) << damage.what;
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("is damaged"), std::string::npos) << damage.what << ": " << text.str();
        EXPECT_NE(text.str().find("restore it from a backup"), std::string::npos) << damage.what;
    }
}

TEST(ServerOperations, SettingsOutOfRangeOrUnknownAreRefused) {
    const struct {
        const char* what;
        ServerProcess::Options options;
        const char* option; // named in the refusal
    } cases[] = {
        {"a port past 65535", {.port = 70000}, "--port"},
        {"a negative port", {.port = -1}, "--port"},
        {"an unknown log level", {.logLevel = "bavard"}, "--log-level"},
        {"no body at all", {.extraArguments = {"--max-body", "0"}}, "--max-body"},
        {"no worker", {.extraArguments = {"--workers", "0"}}, "--workers"},
    };
    // The constructor of ServerProcess throws when the server does not start, and its message
    // includes the server's log. That is how the name of the refused option gets here.
    for (const auto& c : cases) {
        try {
            ServerProcess server(c.options);
            ADD_FAILURE() << c.what << ": the server started";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.option), std::string::npos) << error.what();
        }
    }
}

} // namespace
