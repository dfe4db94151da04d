#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace Quillane::Server {

// A prepared statement borrowed from its connection's cache; reset and unbound when it goes out of
// scope. Values are only ever bound, never spliced into the SQL text.
class SqliteStatement {
public:
    explicit SqliteStatement(sqlite3_stmt* statement) : _statement(statement) {}
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& other) noexcept : _statement(other._statement) {
        other._statement = nullptr;
    }
    ~SqliteStatement();

    // Parameters are numbered from 1.
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, std::uint64_t value); // must fit in 63 bits
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    SqliteStatement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    SqliteStatement& BindBlob(int index, std::string_view bytes);
    SqliteStatement& BindNull(int index);
    template <std::integral T> SqliteStatement& Bind(int index, T value) {
        if constexpr (std::is_same_v<T, bool> || std::is_signed_v<T>)
            return Bind(index, static_cast<std::int64_t>(value));
        else
            return Bind(index, static_cast<std::uint64_t>(value));
    }
    template <class... A> SqliteStatement& BindAll(const A&... values) {
        int index = 0;
        (Bind(++index, values), ...);
        return *this;
    }

    bool Step(); // true while a row is available
    void Run();  // steps to the end, for statements that return no rows

    bool IsNull(int column) const;
    std::int64_t Int64(int column) const;
    std::uint64_t UInt64(int column) const;
    std::int32_t Int32(int column) const { return static_cast<std::int32_t>(Int64(column)); }
    std::uint32_t UInt32(int column) const { return static_cast<std::uint32_t>(Int64(column)); }
    bool Bool(int column) const { return Int64(column) != 0; }
    double Double(int column) const;
    std::string Text(int column) const;
    std::string Blob(int column) const;

private:
    void Check(int result) const;
    sqlite3_stmt* _statement;
};

} // namespace Quillane::Server
