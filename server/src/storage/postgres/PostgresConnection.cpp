#include "storage/postgres/PostgresConnection.h"

namespace Quillane::Server {

PostgresConnection::PostgresConnection(const std::string& url) : _connection(url) {
    // A request that waits on a row lock longer than this is better answered with an error.
    _connection.set_variable("lock_timeout", "'10s'");
}

const std::string& PostgresConnection::Prepared(const std::string& sql) {
    auto found = _statements.find(sql);
    if (found != _statements.end()) return found->second;
    std::string name = "q" + std::to_string(_statements.size() + 1);
    _connection.prepare(name, sql);
    return _statements.emplace(sql, std::move(name)).first->second;
}

} // namespace Quillane::Server
