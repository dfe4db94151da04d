/*
 * Wraps the sqlite3 C calls for one prepared statement, turning result codes into SqliteError. A
 * caller binds the parameters, steps, and reads columns while Step() returns true; the destructor
 * then readies the statement for its next user. The column getters do no error check and no type
 * check, so they rely on a current row.
 */
#include "storage/sqlite/SqliteStatement.h"

#include "storage/sqlite/SqliteError.h"

#include <sqlite3.h>

#include <limits>

namespace Quillane::Server {

// A moved-from object holds null and has nothing to give back. The result of sqlite3_reset is
// ignored because it only repeats the error of the last step, which Step() has already thrown.
SqliteStatement::~SqliteStatement() {
    if (!_statement) return;
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

void SqliteStatement::Check(int result) const {
    if (result == SQLITE_OK) return;
    // The code and message belong to the connection's latest call, so they are read before
    // anything else uses it.
    sqlite3* db = sqlite3_db_handle(_statement);
    throw SqliteError(sqlite3_extended_errcode(db), std::string("SQLite: ") + sqlite3_errmsg(db));
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(_statement, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::uint64_t value) {
    // SQLite integers are signed 64-bit: 9223372036854775807 is bound, 9223372036854775808 throws
    // instead of turning negative.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw SqliteError(SQLITE_RANGE, "SQLite: unsigned value does not fit in 63 bits");
    return Bind(index, static_cast<std::int64_t>(value));
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    Check(sqlite3_bind_double(_statement, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may be gone before the
    // statement is stepped.
    Check(sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
    Check(sqlite3_bind_blob64(_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    Check(sqlite3_bind_null(_statement, index));
    return *this;
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    sqlite3* db = sqlite3_db_handle(_statement);
    throw SqliteError(sqlite3_extended_errcode(db), std::string("SQLite: ") + sqlite3_errmsg(db));
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

bool SqliteStatement::IsNull(int column) const {
    // Ask this before reading the column as another type, since SQLite leaves the type undefined
    // after a conversion.
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::Int64(int column) const {
    return sqlite3_column_int64(_statement, column);
}

std::uint64_t SqliteStatement::UInt64(int column) const {
    return static_cast<std::uint64_t>(Int64(column));
}

double SqliteStatement::Double(int column) const {
    return sqlite3_column_double(_statement, column);
}

std::string SqliteStatement::Text(int column) const {
    // The text is fetched before its length because the fetch may convert the value and change its
    // size. NULL comes back as an empty string; only IsNull() tells them apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                : std::string();
}

std::string SqliteStatement::Blob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                 : std::string();
}

} // namespace Quillane::Server
