#pragma once

#include "PostgresCluster.h"
#include "TemporaryDirectory.h"
#include "domain/ProgressStore.h"
#include "storage/ServerStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace Quillane::Testing {

enum class Backend { Sqlite, Postgres };

inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}
inline void PrintTo(Backend backend, std::ostream* out) {
    *out << (backend == Backend::Sqlite ? "SQLite" : "PostgreSQL");
}

// Every case of the storage suite runs on both storages, each time on a new empty database: a SQLite
// file in a folder of its own, or a new database of this executable's PostgreSQL cluster.
class StorageTest : public ::testing::TestWithParam<Backend> {
protected:
    static constexpr int64_t NOW = 1798000000;

    StorageTest() : _location(NewDatabase()), _storage(Open()) {}

    std::string NewDatabase() {
        if (GetParam() == Backend::Postgres) return PostgresCluster::Shared().CreateDatabase();
        return (_directory / "quillane.sqlite").string();
    }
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

#define QUILLANE_STORAGE_SUITE(Suite)                                                                        \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        BothStorages, Suite,                                                                                 \
        ::testing::Values(::Quillane::Testing::Backend::Sqlite, ::Quillane::Testing::Backend::Postgres),     \
        ::Quillane::Testing::BackendName)

} // namespace Quillane::Testing
