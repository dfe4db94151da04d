#include "storage/sqlite/SqliteConnection.h"

#include "storage/sqlite/SqliteError.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace Quillane::Server {

namespace {

constexpr int BUSY_TIMEOUT_MS = 10000;

// Another process (an admin command, a backup) may hold a lock for a moment. SQLite's own busy
// handler sleeps 1, 2, 5 ... 100 ms between tries; retry quickly first, backing off to 2 ms, up
// to the time-out. Within the server there is one writer, so its own threads never wait here.
int RetryWhenBusy(void*, int attempt) {
    const int delayUs = attempt < 10 ? 20 << (attempt / 2) : 2000;
    static_assert(BUSY_TIMEOUT_MS > 0);
    if (static_cast<long long>(attempt) * 2000 > BUSY_TIMEOUT_MS * 1000LL + 20000) return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    return 1;
}

std::string SetUp(SqliteConnection::Role role) {
    switch (role) {
    case SqliteConnection::Role::Writer:
        // The WAL file is cut back to 4 MiB whenever a checkpoint lets it start over.
        return "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;"
               " PRAGMA journal_size_limit=4194304;";
    case SqliteConnection::Role::Reader:
        return "PRAGMA query_only=ON;";
    case SqliteConnection::Role::Checkpointer:
        break;
    }
    return {};
}

} // namespace

SqliteConnection::SqliteConnection(const std::string& path, Role role) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(path.c_str(), &_db, flags, nullptr);
    if (result != SQLITE_OK) {
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw SqliteError(result, "SQLite: cannot open " + path + ": " + message);
    }
    sqlite3_busy_handler(_db, RetryWhenBusy, nullptr);
    sqlite3_extended_result_codes(_db, 1);
    try {
        ExecScript(SetUp(role));
    } catch (...) {
        sqlite3_close(_db);
        throw;
    }
}

SqliteConnection::~SqliteConnection() {
    for (auto& [sql, statement] : _statements)
        sqlite3_finalize(statement);
    sqlite3_close(_db);
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql) {
    auto found = _statements.find(sql);
    if (found != _statements.end()) return SqliteStatement(found->second);
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v3(_db, sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (result != SQLITE_OK)
        throw SqliteError(sqlite3_extended_errcode(_db), std::string("SQLite: ") + sqlite3_errmsg(_db));
    _statements.emplace(std::string(sql), statement);
    return SqliteStatement(statement);
}

void SqliteConnection::ExecScript(const std::string& sql) {
    char* error = nullptr;
    const int result = sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw SqliteError(sqlite3_extended_errcode(_db), "SQLite: " + message);
    }
}

std::int64_t SqliteConnection::LastInsertId() const {
    return sqlite3_last_insert_rowid(_db);
}

int SqliteConnection::Changes() const {
    return sqlite3_changes(_db);
}

bool SqliteConnection::InTransaction() const {
    return sqlite3_get_autocommit(_db) == 0;
}

} // namespace Quillane::Server
