#pragma once

#include "storage/sqlite/SqliteConnection.h"

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace Quillane::Server {

// One database file shared by the request threads: a small pool of connections, each used by
// one thread at a time, and the transaction helpers every store goes through.
class SqliteDatabase {
public:
    explicit SqliteDatabase(std::string path, std::size_t maxConnections = 32);

    const std::string& Path() const { return _path; }

    // Runs `work(connection)` in a write transaction (BEGIN IMMEDIATE: the write lock is taken
    // first, so two writers never deadlock); commits on return, rolls back on an exception.
    template <class F> auto Write(F&& work) {
        return InTransaction("BEGIN IMMEDIATE", std::forward<F>(work));
    }

    // Runs `work(connection)` in a read transaction: one consistent snapshot.
    template <class F> auto Read(F&& work) { return InTransaction("BEGIN", std::forward<F>(work)); }

private:
    class Lease {
    public:
        Lease(SqliteDatabase& owner, std::unique_ptr<SqliteConnection> connection)
            : _owner(owner), _connection(std::move(connection)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { _owner.Release(std::move(_connection)); }
        SqliteConnection& operator*() const { return *_connection; }

    private:
        SqliteDatabase& _owner;
        std::unique_ptr<SqliteConnection> _connection;
    };

    Lease Acquire();
    void Release(std::unique_ptr<SqliteConnection> connection);

    template <class F> auto InTransaction(const char* begin, F&& work) {
        Lease lease = Acquire();
        SqliteConnection& connection = *lease;
        connection.Prepare(begin).Run();
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<F, SqliteConnection&>>) {
                work(connection);
                connection.Prepare("COMMIT").Run();
            } else {
                auto result = work(connection);
                connection.Prepare("COMMIT").Run();
                return result;
            }
        } catch (...) {
            RollBack(connection);
            throw;
        }
    }
    static void RollBack(SqliteConnection& connection) noexcept;

    std::string _path;
    std::size_t _maxConnections;
    std::size_t _open = 0;
    std::vector<std::unique_ptr<SqliteConnection>> _idle;
    std::mutex _mutex;
    std::condition_variable _released;
    std::mutex _writeMutex;
};

} // namespace Quillane::Server
