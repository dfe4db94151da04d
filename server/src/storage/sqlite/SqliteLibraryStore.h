#pragma once

#include "storage/LibrarySqlStore.h"
#include "storage/sqlite/SqliteDatabase.h"
#include "storage/sqlite/SqliteSession.h"

namespace Quillane::Server {

// The library's tables in the server's SQLite file; the schema is migrated when the store is made.
class SqliteLibraryStore : public LibrarySqlStore<SqliteDatabase, SqliteSession> {
public:
    explicit SqliteLibraryStore(SqliteDatabase& database);
};

} // namespace Quillane::Server
