#include "storage/sqlite/SqliteDatabase.h"

namespace Quillane::Server {

SqliteDatabase::SqliteDatabase(std::string path, std::size_t maxConnections)
    : _path(std::move(path)), _maxConnections(maxConnections == 0 ? 1 : maxConnections) {
    // Opening the first connection here fails fast on a bad path and switches the file to WAL.
    Release(std::make_unique<SqliteConnection>(_path));
    _open = 1;
}

SqliteDatabase::Lease SqliteDatabase::Acquire() {
    std::unique_lock lock(_mutex);
    _released.wait(lock, [&] { return !_idle.empty() || _open < _maxConnections; });
    if (!_idle.empty()) {
        auto connection = std::move(_idle.back());
        _idle.pop_back();
        return Lease(*this, std::move(connection));
    }
    ++_open;
    lock.unlock();
    try {
        return Lease(*this, std::make_unique<SqliteConnection>(_path));
    } catch (...) {
        std::lock_guard relock(_mutex);
        --_open;
        _released.notify_one();
        throw;
    }
}

void SqliteDatabase::Release(std::unique_ptr<SqliteConnection> connection) {
    {
        std::lock_guard lock(_mutex);
        _idle.push_back(std::move(connection));
    }
    _released.notify_one();
}

void SqliteDatabase::RollBack(SqliteConnection& connection) noexcept {
    try {
        connection.Prepare("ROLLBACK").Run();
    } catch (...) {
        // SQLite already rolled back (the error that brought us here ended the transaction).
    }
}

} // namespace Quillane::Server
