#pragma once

#include "storage/sqlite/SqliteConnection.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillane::Server {

// A row of a statement being stepped, read by column (0-based).
class SqliteRow {
public:
    explicit SqliteRow(const SqliteStatement& statement) : _statement(statement) {}
    std::int64_t Int64(int column) const { return _statement.Int64(column); }
    bool Bool(int column) const { return _statement.Bool(column); }
    std::string Text(int column) const { return _statement.Text(column); }

private:
    const SqliteStatement& _statement;
};

// The statements of the engine-neutral stores on one SQLite connection. Their SQL numbers its
// parameters $1, $2… as PostgreSQL does; SQLite reads them as ?1, ?2….
class SqliteSession {
public:
    explicit SqliteSession(SqliteConnection& connection) : _connection(connection) {}

    template <class... A> int Run(std::string_view sql, const A&... values) {
        return _connection.Execute(Dialect(sql), values...);
    }

    template <class F, class... A> void ForEach(std::string_view sql, F&& each, const A&... values) {
        auto statement = _connection.Prepare(Dialect(sql));
        statement.BindAll(values...);
        while (statement.Step())
            each(SqliteRow(statement));
    }

    static std::string Dialect(std::string_view sql) {
        std::string text(sql);
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
            if (text[i] == '$' && text[i + 1] >= '0' && text[i + 1] <= '9') text[i] = '?';
        return text;
    }

private:
    SqliteConnection& _connection;
};

} // namespace Quillane::Server
