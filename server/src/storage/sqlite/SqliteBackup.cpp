/*
 * Copies a live database into a ".partial" file beside the destination, checks it, and gives it
 * the wanted name as the last step before syncing the directory. Failures surface as exceptions,
 * and the partial file is removed on the way out.
 */
#include "storage/sqlite/SqliteBackup.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Quillane::Server {

namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 10000;
// 50 pauses of 100 ms add up to 5 seconds, on top of SQLite's own busy time-out.
constexpr int BUSY_RETRIES = 50; // a checkpoint or a recovery holds the file briefly
constexpr auto BUSY_PAUSE = std::chrono::milliseconds(100);

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// Reads the message from the handle, so it must be called while `db` is still open.
std::runtime_error Failure(const std::string& what, sqlite3* db) {
    return std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

Connection Open(const std::string& path, int flags, const std::string& what) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // Takes ownership before the result is checked, because a failed open usually still returns a
    // handle that has to be closed.
    Connection connection(db, sqlite3_close);
    if (result != SQLITE_OK) throw Failure(what, db);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    return connection;
}

void CheckCopy(sqlite3* db, const fs::path& file) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK)
        throw Failure("cannot check the copy " + file.string(), db);
    // A sound database yields the single row "ok"; otherwise the rows describe the problems found.
    const bool ok = sqlite3_step(statement) == SQLITE_ROW &&
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
    // Finalized before the throw, since sqlite3_close refuses to close a connection with open
    // statements.
    sqlite3_finalize(statement);
    if (!ok) throw std::runtime_error("the copy " + file.string() + " fails its integrity check");
}

// The copy is on the disk before its name is: a crash leaves either no backup or a whole one.
void Sync(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) throw std::runtime_error("cannot write " + path.string() + " to the disk");
}

// A file made under the wanted name meanwhile is kept; file systems without RENAME_NOREPLACE
// get the check made before the copy.
void MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    if (errno == EINVAL) {
        fs::rename(from, to);
        return;
    }
    throw std::runtime_error("cannot name the copy " + to.string() + ": " +
                             std::generic_category().message(errno));
}

} // namespace

std::int64_t SqliteBackup::Copy(const std::string& database, const fs::path& destination) {
    std::error_code error;
    // A path whose existence cannot be determined is refused as well.
    if (fs::exists(destination, error) || error)
        throw std::runtime_error(destination.string() + " already exists: name a new file");
    // No SQLITE_OPEN_CREATE: a mistyped path is an error, never an empty database.
    Connection source = Open(database, SQLITE_OPEN_READWRITE, "cannot open the database " + database);
    // In the same directory as the destination, so the final rename stays within one file system.
    const fs::path partial = destination.string() + ".partial";
    fs::remove(partial, error);
    std::int64_t pages = 0;
    try {
        {
            // The inner scope closes the copy before it is synced and renamed.
            Connection copy = Open(partial.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   "cannot create " + partial.string());
            sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
            if (backup == nullptr) throw Failure("cannot copy " + database, copy.get());
            // All pages in one step: one consistent snapshot, never restarted by the server's writes.
            int result = sqlite3_backup_step(backup, -1);
            for (int retry = 0; (result == SQLITE_BUSY || result == SQLITE_LOCKED) && retry < BUSY_RETRIES;
                 ++retry) {
                std::this_thread::sleep_for(BUSY_PAUSE);
                result = sqlite3_backup_step(backup, -1);
            }
            // Has to be read before sqlite3_backup_finish, which frees the backup object.
            pages = sqlite3_backup_pagecount(backup);
            sqlite3_backup_finish(backup);
            if (result != SQLITE_DONE) throw Failure("cannot copy " + database, copy.get());
            CheckCopy(copy.get(), destination);
        }
        // The order matters: contents first, then the name, then the directory that records the
        // name.
        Sync(partial, O_RDONLY);
        MoveWithoutReplacing(partial, destination);
        // A bare name such as "copy.db" has an empty parent path, which stands for the current
        // directory.
        Sync(destination.parent_path().empty() ? fs::path(".") : destination.parent_path(),
             O_RDONLY | O_DIRECTORY);
    } catch (...) {
        // The error_code overload does not throw, so the original exception is the one that
        // reaches the caller.
        fs::remove(partial, error);
        throw;
    }
    return pages;
}

} // namespace Quillane::Server
