#pragma once

#include <pqxx/connection>

#include <string>
#include <unordered_map>

namespace Quillane::Server {

// One libpq connection with its prepared statements, named after the order they were first used.
// Used by one thread at a time: PostgresDatabase lends it out.
class PostgresConnection {
public:
    explicit PostgresConnection(const std::string& url);
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    pqxx::connection& Raw() { return _connection; }

    // The name of the statement prepared for `sql` on this connection.
    const std::string& Prepared(const std::string& sql);

private:
    pqxx::connection _connection;
    std::unordered_map<std::string, std::string> _statements;
};

} // namespace Quillane::Server
