/*
 * Plays a level on a live server, backs its database up while it still runs, then starts a second
 * server on the restored copy and compares what both answer. The first server is stopped before
 * the second starts, and the comparison is made on serialized answers, so a difference in any
 * serialized field fails the test.
 */
#include "Backend.h"
#include "ProgressTestClient.h"
#include "RunCommand.h"
#include "ServerProcess.h"

namespace Quillane::Testing {
namespace {

// The backup and restore of docs/server-postgres.md, done as written: an online copy while the
// server runs, restored as a new database that a server then serves the same families from.
class BackupRestoreTest : public ::testing::TestWithParam<Backend> {
protected:
    static ServerProcess::Options On(const std::string& database) {
        ServerProcess::Options options = ServerWithFixtureContent();
        options.databasePath = database;
        return options;
    }

    // Returns the restored database.
    std::string BackUpAndRestore(const std::string& database) {
        if (GetParam() == Backend::Sqlite) {
            const auto copy = _directory / "backup.sqlite";
            // `.backup` goes through SQLite's online backup, which yields one consistent file even
            // with a write-ahead log in use. A plain copy of the live file could miss pages still
            // in that log.
            EXPECT_EQ(RunCommand({"/usr/bin/sqlite3", database, ".backup '" + copy.string() + "'"},
                                 _directory / "log"),
                      0);
            const auto restored = _directory / "restored.sqlite";
            std::filesystem::copy_file(copy, restored);
            return restored.string();
        }
        PostgresCluster& cluster = PostgresCluster::Shared();
        const auto dump = (_directory / "backup.dump").string();
        // EXPECT and not ASSERT, since a fatal assertion cannot return from a function that gives
        // back a string.
        EXPECT_EQ(RunCommand({cluster.Program("pg_dump").string(), "--format", "custom", "--dbname", database,
                              "--file", dump},
                             _directory / "log"),
                  0);
        // `pg_restore` fills an existing database here, so an empty one must be created first.
        const std::string restored = cluster.CreateDatabase();
        EXPECT_EQ(
            RunCommand({cluster.Program("pg_restore").string(), "--no-owner", "--dbname", restored, dump},
                       _directory / "log"),
            0);
        return restored;
    }

    TemporaryDirectory _directory;
};
QUILLANE_STORAGE_SUITE(BackupRestoreTest);

TEST_P(BackupRestoreTest, AnOnlineBackupRestoresEveryFamilyOnANewDatabase) {
    const std::string database = NewDatabase(GetParam(), _directory);
    Family family;
    // Declared outside the block, as they must outlive the first server.
    std::string progress, inventory, restored;
    {
        ServerProcess server(On(database));
        ApiClient api(server.Port());
        family = NewFamily(api);
        ASSERT_EQ(EndLevel(api, family, StartLevel(api, family, 3, 1), {.allowRewards = true}).status, 200);
        progress = Serialize(FetchProgress(api, family));
        inventory = Serialize(FetchInventory(api, family));
        // Must stay inside the block: here the server is still running and holds the database
        // open.
        restored = BackUpAndRestore(database);
    }
    ServerProcess server(On(restored));
    ApiClient api(server.Port());
    auto login = api.Post<QuillaneAPI::LoginResultBody>(
        "/api/login.php", QuillaneAPI::LoginBody(family.email, "", family.key, std::nullopt));
    ASSERT_EQ(login.status, 200) << "the family's key survives the restore: " << login.result.error;
    // Signing in answers with a key, which the requests below must use from now on.
    family.key = login.result.connectionKey;
    EXPECT_EQ(Serialize(FetchProgress(api, family)), progress);
    EXPECT_EQ(Serialize(FetchInventory(api, family)), inventory);
}

} // namespace
} // namespace Quillane::Testing
