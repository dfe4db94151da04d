#include "storage/sqlite/SqliteDatabase.h"

namespace Quillane::Server {

// Opening the first connection at once fails fast on a bad path and switches the file to WAL.
SqliteDatabase::SqliteDatabase(std::string path, std::size_t maxConnections)
    : _path(std::move(path)), _pool(_path, maxConnections) {
}

void SqliteDatabase::RollBack(SqliteConnection& connection) noexcept {
    try {
        connection.Prepare("ROLLBACK").Run();
    } catch (...) {
        // SQLite already rolled back (the error that brought us here ended the transaction).
    }
}

} // namespace Quillane::Server
