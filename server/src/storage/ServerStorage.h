#pragma once

#include "storage/AccountStore.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Quillane::Server {

class LibraryStore;
class ProgressStore;

// The stores of the server's database, migrated when opened: SQLite for a file path (one
// machine), PostgreSQL for a postgresql:// URL (several instances sharing one database).
class ServerStorage {
public:
    virtual ~ServerStorage() = default;
    virtual AccountStore& Accounts() = 0;
    virtual ProgressStore& Progress() = 0;
    virtual LibraryStore& Library() = 0;
};

// The stores of one storage engine on its database, made (and migrated) in order.
template <class TDatabase, class TAccounts, class TProgress, class TLibrary>
class StoresOn final : public ServerStorage {
public:
    StoresOn(const std::string& location, std::size_t connections)
        : _database(location, connections), _accounts(_database), _progress(_database), _library(_database) {}

    AccountStore& Accounts() override { return _accounts; }
    ProgressStore& Progress() override { return _progress; }
    LibraryStore& Library() override { return _library; }

private:
    TDatabase _database;
    TAccounts _accounts;
    TProgress _progress;
    TLibrary _library;
};

// A postgresql:// or postgres:// URL, as libpq reads them.
inline bool IsPostgresUrl(std::string_view database) {
    return database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0;
}

// The URL or path with any password in it replaced, for the logs.
std::string RedactDatabase(const std::string& database);

// The outbox folder when none is given: beside a SQLite file; for PostgreSQL, "outbox" in the
// working folder.
std::string DefaultOutbox(const std::string& database);

// The library's folder when none is given: "library" beside a SQLite file; for PostgreSQL,
// "library" in the working folder (several instances must share it).
std::string DefaultLibraryFolder(const std::string& database);

// Opens (and migrates) the database named by `database` with at most `connections` connections.
std::unique_ptr<ServerStorage> OpenServerStorage(const std::string& database, std::size_t connections);

} // namespace Quillane::Server
