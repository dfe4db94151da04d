#pragma once

#include "Backend.h"
#include "storage/ProgressStore.h"
#include "storage/ServerStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Quillane::Testing {

// Every case of the storage suite runs on both storages, each time on a new empty database: a SQLite
// file in a folder of its own, or a new database of this executable's PostgreSQL cluster.
class StorageTest : public ::testing::TestWithParam<Backend> {
protected:
    static constexpr int64_t NOW = 1798000000;
    // A reward cap no case of the suite reaches, but the one about the cap.
    static constexpr Server::RewardCap ENOUGH{1000};

    StorageTest() : _location(NewDatabase()), _storage(Open()) {}

    std::string NewDatabase() { return Testing::NewDatabase(GetParam(), _directory); }
    std::unique_ptr<Server::ServerStorage> Open() { return Server::OpenServerStorage(_location, 16); }
    // Closes and opens the database again, as a restarted server does.
    void Reopen() {
        _storage.reset();
        _storage = Open();
    }

    Server::AccountStore& Accounts() { return _storage->Accounts(); }
    Server::ProgressStore& Progress() { return _storage->Progress(); }

    uint32_t NewAccount(const std::string& email) {
        return *Accounts().CreateAccount(email, "hash", true, NOW);
    }

    TemporaryDirectory _directory;
    std::string _location;
    std::unique_ptr<Server::ServerStorage> _storage;
};

} // namespace Quillane::Testing
