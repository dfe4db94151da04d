// quillane-server admin backup: an online copy of the SQLite database, and what it refuses.

#include "ApiClient.h"
#include "ServerProcess.h"
#include "TemporaryDirectory.h"

#include "wire/LoginBody.h"
#include "wire/LoginResultBody.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace Quillane::Testing;
namespace fs = std::filesystem;

constexpr const char* PASSWORD = "Secret123!";

std::string SignIn(int port, const std::string& email, const std::string& password, const std::string& key) {
    ApiClient client(port);
    return client
        .Post<QuillaneAPI::LoginResultBody>("/api/login.php",
                                            QuillaneAPI::LoginBody(email, password, key, std::nullopt))
        .result.connectionKey;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AdminBackup, ACopyMadeWhileAFamilyPlaysServesItOnceRestored) {
    ServerProcess server;
    ASSERT_EQ(
        server.Admin({"create-account", "copie@exemple.fr", "--validated"}, std::string(PASSWORD) + "\n"), 0);
    const std::string key = SignIn(server.Port(), "copie@exemple.fr", PASSWORD, "");
    ASSERT_FALSE(key.empty());

    // A family keeps opening sessions (each one a write) all through the copy: nothing waits for it.
    std::atomic<bool> copying{true};
    std::atomic<int> sessions{0};
    std::thread family([&] {
        ApiClient client(server.Port());
        while (copying)
            if (client.PostRaw("/api/createAccountSession.php", R"({"deviceUuid":"d"})", key).status == 200)
                ++sessions;
    });
    while (sessions == 0)
        std::this_thread::yield();
    const fs::path copy = server.Directory() / "copie.sqlite";
    std::string output;
    const int code = server.Admin({"backup", copy.string()}, "", &output);
    copying = false;
    family.join();
    ASSERT_EQ(code, 0) << output;
    EXPECT_GT(sessions, 1);
    EXPECT_NE(output.find("written to " + copy.string()), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(copy.string() + ".partial"));
    EXPECT_EQ(server.Stop(), 0);

    ServerProcess restored({.databasePath = copy});
    EXPECT_FALSE(SignIn(restored.Port(), "copie@exemple.fr", "", key).empty())
        << "the key given before the copy opens the restored account";
}

TEST(AdminBackup, RefusesRatherThanOverwriteInventOrCopyHalfway) {
    TemporaryDirectory folder;
    ServerProcess server;
    const fs::path earlier = folder / "earlier.sqlite";
    std::ofstream(earlier) << "an earlier backup";
    const fs::path notADatabase = folder / "notes.txt";
    std::ofstream(notADatabase) << std::string(8192, 'x');

    struct Case {
        const char* what;
        std::string database;
        fs::path destination;
        const char* said;
    };
    const Case cases[] = {
        {"an existing file is never overwritten", server.DatabasePath().string(), earlier, "already exists"},
        {"the live database is never its own copy", server.DatabasePath().string(), server.DatabasePath(),
         "already exists"},
        {"a mistyped database is not created", (folder / "typo.sqlite").string(), folder / "a.sqlite",
         "cannot open the database"},
        {"a file that is not a database is not copied", notADatabase.string(), folder / "b.sqlite",
         "cannot copy"},
        {"PostgreSQL is copied with pg_dump, and its password stays out of the answer",
         "postgresql://quillane:motdepasse@db.exemple.fr/quillane", folder / "c.dump",
         "pg_dump --format custom"},
    };
    for (const Case& c : cases) {
        const bool existed = fs::exists(c.destination);
        const std::string before = existed ? ReadText(c.destination) : "";
        std::string output;
        EXPECT_EQ(RunServerBinary(
                      WithoutInstalledConfig({"--db", c.database, "admin", "backup", c.destination.string()}),
                      "", &output),
                  1)
            << c.what;
        EXPECT_NE(output.find(c.said), std::string::npos) << c.what << ": " << output;
        EXPECT_EQ(output.find("motdepasse"), std::string::npos) << c.what;
        EXPECT_EQ(fs::exists(c.destination), existed) << c.what;
        if (existed) {
            EXPECT_EQ(ReadText(c.destination), before) << c.what;
        }
        EXPECT_FALSE(fs::exists(c.destination.string() + ".partial")) << c.what;
    }
    EXPECT_FALSE(fs::exists(folder / "typo.sqlite"));
}

} // namespace
