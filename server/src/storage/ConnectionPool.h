#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Quillane::Server {

// The connections of one database shared by the request threads: each is lent to one thread at a
// time; a new one is opened when none is idle and fewer than the maximum are open, else the
// thread waits for one to come back. `open` makes a new connection.
template <class TConnection> class ConnectionPool {
public:
    using Opener = std::function<std::unique_ptr<TConnection>()>;

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<TConnection> connection)
            : _pool(pool), _connection(std::move(connection)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { _pool.Release(std::move(_connection), _broken); }
        TConnection& operator*() const { return *_connection; }
        // The connection is dead (its server went away): it is closed, and the idle ones with it.
        void MarkBroken() { _broken = true; }

    private:
        ConnectionPool& _pool;
        std::unique_ptr<TConnection> _connection;
        bool _broken = false;
    };

    // Opens `openAtStart` connections (at least one) at once: a wrong location fails here, and the
    // first requests find their connections ready.
    ConnectionPool(Opener open, std::size_t maxConnections, std::size_t openAtStart = 1)
        : _openConnection(std::move(open)), _maxConnections(maxConnections == 0 ? 1 : maxConnections) {
        const std::size_t count = std::clamp<std::size_t>(openAtStart, 1, _maxConnections);
        for (std::size_t i = 0; i < count; ++i)
            _idle.push_back(_openConnection());
        _open = count;
    }

    Lease Acquire() {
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
            return Lease(*this, _openConnection());
        } catch (...) {
            std::lock_guard relock(_mutex);
            --_open;
            _released.notify_one();
            throw;
        }
    }

private:
    void Release(std::unique_ptr<TConnection> connection, bool broken) {
        std::vector<std::unique_ptr<TConnection>> closing;
        {
            std::lock_guard lock(_mutex);
            if (broken) {
                closing.swap(_idle);
                _open -= closing.size() + 1;
            } else {
                _idle.push_back(std::move(connection));
            }
        }
        // One connection back serves one waiter; room for new ones may serve them all.
        if (broken)
            _released.notify_all();
        else
            _released.notify_one();
    }

    Opener _openConnection;
    std::size_t _maxConnections;
    std::size_t _open = 0;
    std::vector<std::unique_ptr<TConnection>> _idle;
    std::mutex _mutex;
    std::condition_variable _released;
};

} // namespace Quillane::Server
