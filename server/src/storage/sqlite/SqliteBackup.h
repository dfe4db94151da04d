#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Quillane::Server {

// An online copy of a SQLite database through SQLite's backup API, while servers keep using it:
// one read snapshot of the whole file (in WAL mode the writers go on meanwhile), checked, then
// moved into place, so a failed copy never leaves a half-written file under the wanted name.
class SqliteBackup {
public:
    // Copies `database` to `destination`, which must not exist yet; returns the pages copied.
    // Throws std::runtime_error naming the file when the database cannot be read, the destination
    // exists or cannot be written, or the copy fails its check.
    static std::int64_t Copy(const std::string& database, const std::filesystem::path& destination);
};

} // namespace Quillane::Server
