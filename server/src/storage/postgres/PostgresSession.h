/*
 * Runs SQL through a PostgresTransaction and hands result rows to a callback, so store code
 * written against this small interface needs no pqxx types. It owns neither the transaction nor
 * the rows, and both must outlive the wrappers around them.
 */
#pragma once

#include "storage/postgres/PostgresTransaction.h"

#include <pqxx/row>

#include <cstdint>
#include <string>

namespace Quillane::Server {

// A row of a result, read by column (0-based).
class PostgresRow {
public:
    explicit PostgresRow(const pqxx::row& row) : _row(row) {}
    std::int64_t Int64(int column) const { return _row[column].as<std::int64_t>(); }
    bool Bool(int column) const { return _row[column].as<bool>(); }
    std::string Text(int column) const { return _row[column].as<std::string>(); }

private:
    // Refers to the row of the current ForEach turn, so a callback must copy values out, not keep
    // the PostgresRow.
    const pqxx::row& _row;
};

// The statements of the engine-neutral stores in one PostgreSQL transaction.
class PostgresSession {
public:
    explicit PostgresSession(PostgresTransaction& transaction) : _transaction(transaction) {}

    template <class... A> int Run(const std::string& sql, const A&... values) {
        return static_cast<int>(_transaction.Execute(sql, values...));
    }

    template <class F, class... A> void ForEach(const std::string& sql, F&& each, const A&... values) {
        for (const pqxx::row& row : _transaction.Exec(sql, values...))
            each(PostgresRow(row));
    }

private:
    PostgresTransaction& _transaction;
};

} // namespace Quillane::Server
