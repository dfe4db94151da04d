#pragma once

#include "storage/LibrarySqlStore.h"
#include "storage/postgres/PostgresDatabase.h"
#include "storage/postgres/PostgresSession.h"

namespace Quillane::Server {

// The library's tables on PostgreSQL; the schema is migrated when the store is made.
class PostgresLibraryStore : public LibrarySqlStore<PostgresDatabase, PostgresSession> {
public:
    explicit PostgresLibraryStore(PostgresDatabase& database);
};

} // namespace Quillane::Server
