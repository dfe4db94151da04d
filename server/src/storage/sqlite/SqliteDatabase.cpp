#include "storage/sqlite/SqliteDatabase.h"

#include "storage/sqlite/SqliteError.h"

#include <sqlite3.h>

#include <algorithm>
#include <thread>

namespace Quillane::Server {

namespace {

// quick_check reads every page (not the indexes against their tables, which integrity_check
// does): milliseconds for a family's database, about a second for a town's. A server that went on
// with a damaged file would lose or mangle what it writes next.
std::string Checked(std::string path) {
    std::string verdict;
    try {
        SqliteConnection connection(path, SqliteConnection::Role::Checkpointer);
        auto row = connection.Prepare("PRAGMA quick_check(1)");
        verdict = row.Step() ? row.Text(0) : "no answer";
    } catch (const SqliteError& error) {
        const int code = error.code & 0xff;
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) throw;
        verdict = error.what();
    }
    if (verdict != "ok")
        throw SqliteError(SQLITE_CORRUPT, "SQLite: the database " + path + " is damaged (" + verdict +
                                              "); the server will not use it: restore it from a backup");
    return path;
}

// One per request thread: a thread never waits for a reader another one holds.
std::size_t ReaderCount(std::size_t maxReaders) {
    return std::max<std::size_t>(maxReaders, 1);
}

} // namespace

SqliteDatabase::SqliteDatabase(std::string path, std::size_t maxReaders)
    : _path(Checked(std::move(path))), _checkpointer(_path),
      _writer(_path, [this](int frames) { _checkpointer.WalHas(frames); }),
      _readers([this] { return std::make_unique<SqliteConnection>(_path, SqliteConnection::Role::Reader); },
               ReaderCount(maxReaders), ReaderCount(maxReaders)) {
}

void SqliteDatabase::RollBack(SqliteConnection& connection) noexcept {
    try {
        connection.Prepare("ROLLBACK").Run();
    } catch (...) {
        // SQLite already rolled back (the error that brought us here ended the transaction).
    }
}

} // namespace Quillane::Server
