#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Server {

class PostgresDatabase;

// One step of a module's schema, as in the SQLite store: versions start at 1 and only grow, a
// released step is never edited, a change is a new step.
struct PostgresMigration {
    int version;
    std::string sql;
};

// Applies the steps of `module` not yet recorded in the schema_migrations table, each in its own
// transaction, in version order. Instances that start together take turns on an advisory lock,
// so each step runs once.
void ApplyPostgresMigrations(PostgresDatabase& database, std::string_view module,
                             const std::vector<PostgresMigration>& migrations);

} // namespace Quillane::Server
