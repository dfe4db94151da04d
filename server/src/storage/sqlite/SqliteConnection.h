#pragma once

#include "storage/sqlite/SqliteStatement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Quillane::Server {

// One SQLite connection (WAL, foreign keys on, busy timeout) with its cache of prepared statements.
// Used by one thread at a time: SqliteDatabase lends it out.
class SqliteConnection {
public:
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // A cached prepared statement; bind its parameters, then Step or Run.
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

private:
    sqlite3* _db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> _statements;
};

} // namespace Quillane::Server
