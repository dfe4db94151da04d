#pragma once

#include "storage/ServerStorage.h"
#include "storage/sqlite/SqliteAccountStore.h"
#include "storage/sqlite/SqliteDatabase.h"
#include "storage/sqlite/SqliteLibraryStore.h"
#include "storage/sqlite/SqliteProgressStore.h"

namespace Quillane::Server {

// The server's stores in one SQLite file.
using SqliteStorage = StoresOn<SqliteDatabase, SqliteAccountStore, SqliteProgressStore, SqliteLibraryStore>;

} // namespace Quillane::Server
