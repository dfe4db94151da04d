/*
 * Lets one test suite run on both storages: the suite macro instantiates it once per backend, and
 * `NewDatabase` gives the test a database of the backend it was handed.
 */
#pragma once

#include "PostgresCluster.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Quillane::Testing {

enum class Backend { Sqlite, Postgres };

// Becomes part of the test's name, where GoogleTest accepts only letters, digits and underscores.
inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}
inline void PrintTo(Backend backend, std::ostream* out) {
    *out << (backend == Backend::Sqlite ? "SQLite" : "PostgreSQL");
}

// A new empty database: a SQLite file in `directory`, or a new database of this executable's
// PostgreSQL cluster. Returns what --db takes.
inline std::string NewDatabase(Backend backend, const TemporaryDirectory& directory) {
    if (backend == Backend::Postgres) return PostgresCluster::Shared().CreateDatabase();
    // Only names the file: two calls with the same directory return the same path.
    return (directory / "quillane.sqlite").string();
}

// Names are fully qualified so that the macro expands in any namespace.
#define QUILLANE_STORAGE_SUITE(Suite)                                                                        \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        BothStorages, Suite,                                                                                 \
        ::testing::Values(::Quillane::Testing::Backend::Sqlite, ::Quillane::Testing::Backend::Postgres),     \
        ::Quillane::Testing::BackendName)

} // namespace Quillane::Testing
