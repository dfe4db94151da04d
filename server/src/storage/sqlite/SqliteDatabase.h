#pragma once

#include "storage/ConnectionPool.h"
#include "storage/sqlite/SqliteConnection.h"

#include <cstddef>
#include <string>
#include <type_traits>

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
    template <class F> auto InTransaction(const char* begin, F&& work) {
        auto lease = _pool.Acquire();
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
    ConnectionPool<SqliteConnection> _pool;
};

} // namespace Quillane::Server
