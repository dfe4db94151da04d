// A dictation level played by a signed-in child against the real quillane-server: the server keeps
// the level session, each mistake with its step, time and text, and the end report with its durations.

#include "BackendRig.h"
#include "DictationPlayer.h"
#include "ServerProcess.h"

#include "games/dictation/HangmanScene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Resources.h"
#include "progression/LevelData.h"
#include "progression/LevelSession.h"
#include "progression/Random.h"

#include <sqlite3.h>

namespace Quillane {
namespace {

using Testing::BackendRig;
using Testing::ServerProcess;

constexpr const char* PASSWORD = "Secret123!";

// Rows of a query on the server's database, each as its columns' texts.
std::vector<std::vector<std::string>> Query(const std::filesystem::path& database, const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << database;
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const auto* text = sqlite3_column_text(statement, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            rows.push_back(std::move(row));
        }
    } else {
        ADD_FAILURE() << sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

TEST(DictationServerTest, TheServerRecordsTheLevelSessionItsMistakesAndItsEnd) {
    ServerProcess server({false, true, {"--content", QUILLANE_TEST_CONTENT_DIR}, {}});
    BackendRig rig("http://127.0.0.1:" + std::to_string(server.Port()) + "/");
    Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
    LevelData::ResetCache();
    const std::string email = "dictee@exemple.fr";
    ASSERT_EQ(server.Admin({"create-account", email, "--validated"}, std::string(PASSWORD) + "\n"), 0);

    auto login = WebAPI::Instance().Login(email, PASSWORD, "", std::nullopt);
    login->SubscribeOnce([&](auto& r) {
        if (r.GetIsNetworkError() || r.GetIsHttpError()) return;
        rig.account().StartSession(r.ResultOrDefault().id, email, PASSWORD, "", r.ResultOrDefault());
    });
    ASSERT_TRUE(rig.PumpUntilIdle());
    ASSERT_TRUE(rig.account().HasSession);
    std::shared_ptr<Profile> child;
    auto create = WebAPI::Instance().CreateProfile(email, PASSWORD, Account::ConnectionKey(), "Léa", 5, 0, 2);
    create->SubscribeOnce([&](auto& r) {
        if (r.GetIsNetworkError() || r.GetIsHttpError()) return;
        child = Profile::Create(r.ResultOrDefault().id, "Léa", 5);
        rig.account().AddProfile(child);
    });
    ASSERT_TRUE(rig.PumpUntilIdle());
    ASSERT_TRUE(child);
    rig.account().SetCurrentProfile(child, false);
    ASSERT_TRUE(rig.PumpUntilIdle());

    Random::Seed(7); // the same peas in the same places at every run
    HeadlessPlatform platform(rig.engine, {1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false});
    SceneManager::RegisterScene("Hangman", &BuildHangmanScene);
    int hub = 0;
    LevelSession::showAvatarTransition = [&] { ++hub; };
    LevelSession::showRewards = [&](const ILevelSessionBackend::Rewards&) { ++hub; };
    DictationPlayer player(platform);
    player.betweenFrames = [] { HttpClient::Main().Wait(std::chrono::milliseconds(1)); };

    LevelSession::Instance()->StartSession(ELevelType::Hangman, 6);
    platform.Step();
    const std::vector<std::string> errors = player.PlayLevel();
    ASSERT_FALSE(errors.empty());
    ASSERT_TRUE(rig.PumpUntilIdle());
    EXPECT_EQ(hub, 1); // the end report's answer came back

    const auto sessions =
        Query(server.DatabasePath(),
              "SELECT id, level_type, level_id, cancelled, duration, duration_score, ended_at IS NOT "
              "NULL FROM level_sessions WHERE profile_id = " +
                  std::to_string(child->ID));
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0][1], "2");
    EXPECT_EQ(sessions[0][2], "6");
    EXPECT_EQ(sessions[0][3], "0");
    EXPECT_GT(std::stoi(sessions[0][4]), 0);
    EXPECT_EQ(sessions[0][5], sessions[0][4]);
    EXPECT_EQ(sessions[0][6], "1");
    const auto mistakes = Query(server.DatabasePath(), "SELECT step, time, description FROM level_mistakes "
                                                       "WHERE session_id = " +
                                                           sessions[0][0] + " ORDER BY id");
    ASSERT_EQ(mistakes.size(), errors.size());
    int lastTime = 0;
    for (std::size_t i = 0; i < mistakes.size(); ++i) {
        EXPECT_EQ(mistakes[i][0], std::to_string(i));
        EXPECT_GE(std::stoi(mistakes[i][1]), lastTime);
        lastTime = std::stoi(mistakes[i][1]);
        EXPECT_EQ(mistakes[i][2], errors[i]);
    }
    EXPECT_LE(lastTime, std::stoi(sessions[0][4]));

    LevelSession::showAvatarTransition = nullptr;
    LevelSession::showRewards = nullptr;
}

} // namespace
} // namespace Quillane
