#pragma once

#include <stdexcept>
#include <string>

namespace Quillane::Server {

// A failed SQLite call; `code` is SQLite's extended result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;

    bool IsConstraintViolation() const { return (code & 0xff) == 19; } // SQLITE_CONSTRAINT
};

} // namespace Quillane::Server
