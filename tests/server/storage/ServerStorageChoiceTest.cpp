/*
 * Checks the three decisions taken from the text of the database setting: whether it is a
 * PostgreSQL URL or a file path, how it may be written to a log, and where the outbox goes by
 * default.
 */
#include "storage/ServerStorage.h"

#include <gtest/gtest.h>

using namespace Quillane::Server;

namespace {

TEST(ServerStorageChoiceTest, TheDbValueNamesTheStorageAndTheLogsNeverShowAPassword) {
    // A password is masked both before the host and as a query parameter, while user, host and
    // other parameters stay. The outbox sits beside a SQLite file, so a bare file name gives plain
    // "outbox", as does every PostgreSQL URL here.
    const struct {
        const char* database;
        bool postgres;
        const char* logged;
        const char* outbox;
    } cases[] = {
        {"/var/lib/quillane/quillane.sqlite", false, "/var/lib/quillane/quillane.sqlite",
         "/var/lib/quillane/outbox"},
        {"quillane.sqlite", false, "quillane.sqlite", "outbox"},
        {"postgresql://quillane@db.example.fr:5432/quillane", true,
         "postgresql://quillane@db.example.fr:5432/quillane", "outbox"},
        {"postgres://quillane:s3cret@db/quillane", true, "postgres://quillane:***@db/quillane", "outbox"},
        {"postgresql://quillane:p%40ss@db/quillane?sslmode=require", true,
         "postgresql://quillane:***@db/quillane?sslmode=require", "outbox"},
        {"postgresql://db/quillane?user=quillane&password=s3cret&sslmode=require", true,
         "postgresql://db/quillane?user=quillane&password=***&sslmode=require", "outbox"},
        {"postgresql:///quillane?password=s3cret", true, "postgresql:///quillane?password=***", "outbox"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPostgresUrl(c.database), c.postgres) << c.database;
        EXPECT_EQ(RedactDatabase(c.database), c.logged);
        EXPECT_EQ(DefaultOutbox(c.database), c.outbox) << c.database;
    }
}

} // namespace
