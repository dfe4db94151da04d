#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Server {

class SqliteDatabase;

// One step of a module's schema. Versions of a module start at 1 and only grow; a released
// step is never edited, a change is a new step.
struct SqliteMigration {
    int version;
    std::string sql;
};

// Applies the steps of `module` not yet recorded in the schema_migrations table, each in its own
// write transaction, in version order. Safe to run from several processes at once.
void ApplySqliteMigrations(SqliteDatabase& database, std::string_view module,
                           const std::vector<SqliteMigration>& migrations);

} // namespace Quillane::Server
