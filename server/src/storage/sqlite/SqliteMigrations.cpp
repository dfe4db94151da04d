#include "storage/sqlite/SqliteMigrations.h"

#include "storage/sqlite/SqliteDatabase.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Quillane::Server {

void ApplySqliteMigrations(SqliteDatabase& database, std::string_view module,
                           const std::vector<SqliteMigration>& migrations) {
    database.Write([](SqliteConnection& connection) {
        connection.ExecScript("CREATE TABLE IF NOT EXISTS schema_migrations ("
                              " module TEXT NOT NULL, version INTEGER NOT NULL, applied_at INTEGER NOT NULL,"
                              " PRIMARY KEY (module, version))");
    });
    std::vector<const SqliteMigration*> ordered;
    for (const auto& migration : migrations)
        ordered.push_back(&migration);
    std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->version < b->version; });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        if (ordered[i]->version == ordered[i - 1]->version)
            throw std::logic_error("two migrations share a version in module " + std::string(module));

    for (const SqliteMigration* migration : ordered) {
        database.Write([&](SqliteConnection& connection) {
            auto applied =
                connection.Prepare("SELECT 1 FROM schema_migrations WHERE module = ? AND version = ?");
            applied.BindAll(module, migration->version);
            if (applied.Step()) return;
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
