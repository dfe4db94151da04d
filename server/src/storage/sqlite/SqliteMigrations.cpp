/*
 * Brings one module's tables up to date, a version at a time. The check, script and record of a
 * version share one write, so a failure keeps the earlier versions and the next start resumes at
 * the failed one.
 */
#include "storage/sqlite/SqliteMigrations.h"

#include "storage/sqlite/SqliteDatabase.h"

#include <chrono>

namespace Quillane::Server {

void ApplySqliteMigrations(SqliteDatabase& database, std::string_view module,
                           const std::vector<SqliteMigration>& migrations) {
    database.Write([](SqliteConnection& connection) {
        connection.ExecScript("CREATE TABLE IF NOT EXISTS schema_migrations ("
                              " module TEXT NOT NULL, version INTEGER NOT NULL, applied_at INTEGER NOT NULL,"
                              " PRIMARY KEY (module, version))");
    });
    for (const Migration* migration : InVersionOrder(migrations, module)) {
        database.Write([&](SqliteConnection& connection) {
            auto applied =
                connection.Prepare("SELECT 1 FROM schema_migrations WHERE module = ? AND version = ?");
            applied.BindAll(module, migration->version);
            // Checked inside the write, so a repeat of the work after a dropped transaction
            // decides afresh.
            if (applied.Step()) return;
            // Runs within the writer's savepoint: a script must not hold BEGIN or COMMIT.
            connection.ExecScript(migration->sql);
            const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
            connection.Execute("INSERT INTO schema_migrations (module, version, applied_at) VALUES (?, ?, ?)",
                               module, migration->version, static_cast<std::int64_t>(now));
        });
    }
}

} // namespace Quillane::Server
