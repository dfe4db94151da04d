#pragma once

#include "storage/Migration.h"

#include <string_view>
#include <vector>

namespace Quillane::Server {

class SqliteDatabase;

using SqliteMigration = Migration;

// Applies the steps of `module` not yet recorded in the schema_migrations table, each in its own
// write transaction, in version order. Safe to run from several processes at once.
void ApplySqliteMigrations(SqliteDatabase& database, std::string_view module,
                           const std::vector<SqliteMigration>& migrations);

} // namespace Quillane::Server
