#pragma once

#include "storage/Migration.h"

#include <string_view>
#include <vector>

namespace Quillane::Server {

class PostgresDatabase;

// Applies the steps of `module` not yet recorded in the schema_migrations table, each in its own
// transaction, in version order. Instances that start together take turns on an advisory lock,
// so each step runs once.
void ApplyPostgresMigrations(PostgresDatabase& database, std::string_view module,
                             const std::vector<Migration>& migrations);

} // namespace Quillane::Server
