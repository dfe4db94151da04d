#pragma once

#include "storage/ServerStorage.h"
#include "storage/postgres/PostgresAccountStore.h"
#include "storage/postgres/PostgresDatabase.h"
#include "storage/postgres/PostgresProgressStore.h"

namespace Quillane::Server {

// The server's stores on one PostgreSQL database.
class PostgresStorage final : public ServerStorage {
public:
    PostgresStorage(const std::string& url, std::size_t connections)
        : _database(url, connections), _accounts(_database), _progress(_database) {}

    AccountStore& Accounts() override { return _accounts; }
    ProgressStore& Progress() override { return _progress; }

private:
    PostgresDatabase _database;
    PostgresAccountStore _accounts;
    PostgresProgressStore _progress;
};

} // namespace Quillane::Server
