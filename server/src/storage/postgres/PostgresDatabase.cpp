#include "storage/postgres/PostgresDatabase.h"

namespace Quillane::Server {

PostgresDatabase::PostgresDatabase(std::string url, std::size_t maxConnections)
    : _url(std::move(url)), _maxConnections(maxConnections == 0 ? 1 : maxConnections) {
    // Connecting here fails fast on a wrong URL, an unknown database or a refused password.
    _idle.push_back(std::make_unique<PostgresConnection>(_url));
    _open = 1;
}

PostgresDatabase::Lease PostgresDatabase::Acquire() {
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
        return Lease(*this, std::make_unique<PostgresConnection>(_url));
    } catch (...) {
        std::lock_guard relock(_mutex);
        --_open;
        _released.notify_one();
        throw;
    }
}

void PostgresDatabase::Release(std::unique_ptr<PostgresConnection> connection, bool broken) {
    {
        std::lock_guard lock(_mutex);
        if (broken) {
            // The server went away (restart, fail-over): the idle connections are as dead as this one.
            _open -= _idle.size() + 1;
            _idle.clear();
        } else {
            _idle.push_back(std::move(connection));
        }
    }
    _released.notify_all();
}

} // namespace Quillane::Server
