#pragma once

#include "storage/postgres/PostgresConnection.h"

#include <pqxx/binarystring>
#include <pqxx/result>
#include <pqxx/transaction_base>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quillane::Server {

// Raw bytes bound as a bytea parameter (secret hashes).
struct PostgresBytes {
    std::string_view bytes;
};

// The statements of one transaction. Every value is a bound parameter of a prepared statement,
// never spliced into the SQL text.
class PostgresTransaction {
public:
    PostgresTransaction(PostgresConnection& connection, pqxx::transaction_base& work)
        : _connection(connection), _work(work) {}

    template <class... A> pqxx::result Exec(const std::string& sql, const A&... values) {
        return _work.exec_prepared(_connection.Prepared(sql), Parameter(values)...);
    }

    // Number of rows the statement changed.
    template <class... A> std::size_t Execute(const std::string& sql, const A&... values) {
        return Exec(sql, values...).affected_rows();
    }

    // SQL text of several statements without parameters (schema scripts).
    void ExecScript(const std::string& sql) { _work.exec(sql); }

    static std::string Bytes(const pqxx::field& field) { return pqxx::binarystring(field).str(); }

private:
    static pqxx::binarystring Parameter(const PostgresBytes& value) {
        return pqxx::binarystring(value.bytes.data(), value.bytes.size());
    }
    static std::string Parameter(std::string_view text) { return std::string(text); }
    static std::string Parameter(const char* text) { return std::string(text); }
    static const std::string& Parameter(const std::string& text) { return text; }
    // 64-bit ids stay below 2^63 (they are drawn so); BIGINT columns hold them as they are.
    template <class T>
    requires std::is_arithmetic_v<T>
    static T Parameter(T value) { return value; }

    PostgresConnection& _connection;
    pqxx::transaction_base& _work;
};

} // namespace Quillane::Server
