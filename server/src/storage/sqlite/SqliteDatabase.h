#pragma once

#include "storage/ConnectionPool.h"
#include "storage/sqlite/SqliteCheckpointer.h"
#include "storage/sqlite/SqliteConnection.h"
#include "storage/sqlite/SqliteWriter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

namespace Quillane::Server {

// One database file shared by the request threads: the writer (group commit on a thread of its
// own), a pool of read connections opened at start, and the checkpointer that keeps the WAL
// bounded. Refuses to open a damaged file.
class SqliteDatabase {
public:
    // `maxReaders` read connections: one per request thread.
    explicit SqliteDatabase(std::string path, std::size_t maxReaders = 32);

    const std::string& Path() const { return _path; }

    // Runs `work(connection)` on the writer, in a savepoint of the group's transaction: its
    // changes are kept when it returns and its group commits, undone when it throws (the throw is
    // passed on). Returns once committed. `work` must only touch the database: it runs on
    // another thread, and runs again when SQLite drops the group's transaction for a failure of
    // another write.
    template <class F> auto Write(F&& work) {
        using Result = std::invoke_result_t<F, SqliteConnection&>;
        if constexpr (std::is_void_v<Result>) {
            _writer.Run([&](SqliteConnection& connection) { work(connection); });
        } else {
            std::optional<Result> result;
            _writer.Run([&](SqliteConnection& connection) { result.emplace(work(connection)); });
            return std::move(*result);
        }
    }

    // Runs `work(connection)` on a read connection in one read transaction: one consistent snapshot
    // of what is committed.
    template <class F> auto Read(F&& work) {
        auto lease = _readers.Acquire();
        SqliteConnection& connection = *lease;
        connection.Prepare("BEGIN").Run();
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

private:
    static void RollBack(SqliteConnection& connection) noexcept;

    std::string _path;
    SqliteCheckpointer _checkpointer;
    SqliteWriter _writer;
    ConnectionPool<SqliteConnection> _readers;
};

} // namespace Quillane::Server
