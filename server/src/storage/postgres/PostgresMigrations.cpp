/*
 * Brings one module's schema up to date: a first transaction ensures the bookkeeping table exists,
 * then each migration gets its own transaction, in version order. Each transaction starts by
 * taking the same advisory lock, so instances migrating together take turns.
 */
#include "storage/postgres/PostgresMigrations.h"

#include "storage/postgres/PostgresDatabase.h"

#include <chrono>

namespace Quillane::Server {

namespace {

// Any fixed number: the key of the lock every instance takes while it migrates.
constexpr std::int64_t MIGRATION_LOCK = 0x51756c6c616e65;

void LockMigrations(PostgresTransaction& transaction) {
    // PostgreSQL frees this lock at commit or rollback, so nothing unlocks it.
    transaction.Exec("SELECT pg_advisory_xact_lock($1)", MIGRATION_LOCK);
}

} // namespace

void ApplyPostgresMigrations(PostgresDatabase& database, std::string_view module,
                             const std::vector<Migration>& migrations) {
    database.Write([](PostgresTransaction& transaction) {
        LockMigrations(transaction);
        transaction.ExecScript("CREATE TABLE IF NOT EXISTS schema_migrations ("
                               " module TEXT NOT NULL, version INTEGER NOT NULL, applied_at BIGINT NOT NULL,"
                               " PRIMARY KEY (module, version))");
    });
    for (const Migration* migration : InVersionOrder(migrations, module)) {
        database.Write([&](PostgresTransaction& transaction) {
            LockMigrations(transaction);
            // Checked under the lock, since another instance may have applied this step meanwhile;
            // READ COMMITTED lets this query see its commit.
            if (!transaction
                     .Exec("SELECT 1 FROM schema_migrations WHERE module = $1 AND version = $2", module,
                           migration->version)
                     .empty())
                return;
            transaction.ExecScript(migration->sql);
            const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
            // Commits together with the script: a failed step leaves no row and is tried again on
            // the next call.
            transaction.Execute(
                "INSERT INTO schema_migrations (module, version, applied_at) VALUES ($1, $2, $3)", module,
                migration->version, static_cast<std::int64_t>(now));
        });
    }
}

} // namespace Quillane::Server
