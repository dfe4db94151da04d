#pragma once

#include "storage/sqlite/SqliteStatement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Quillane::Server {

// One SQLite connection with its cache of prepared statements, used by one thread at a time.
// SqliteDatabase opens one writer (WAL, synchronous NORMAL, foreign keys, bounded WAL file), the
// readers (query only) and the checkpointer's connection.
class SqliteConnection {
public:
    enum class Role { Writer, Reader, Checkpointer };

    SqliteConnection(const std::string& path, Role role);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // A cached prepared statement; bind its parameters, then Step or Run. Looking up a statement
    // already prepared allocates nothing.
    SqliteStatement Prepare(std::string_view sql);

    // Prepares, binds the values in order and runs; returns the number of rows changed.
    template <class... A> int Execute(std::string_view sql, const A&... values) {
        Prepare(sql).BindAll(values...).Run();
        return Changes();
    }

    // Runs SQL text of several statements without parameters (schema scripts).
    void ExecScript(const std::string& sql);

    std::int64_t LastInsertId() const;
    int Changes() const;
    // False once SQLite ended the transaction by itself (a full disk, an I/O error).
    bool InTransaction() const;

    sqlite3* Raw() const { return _db; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    sqlite3* _db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> _statements;
};

} // namespace Quillane::Server
