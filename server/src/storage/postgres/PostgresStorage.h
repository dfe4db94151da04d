#pragma once

#include "storage/ServerStorage.h"
#include "storage/postgres/PostgresAccountStore.h"
#include "storage/postgres/PostgresDatabase.h"
#include "storage/postgres/PostgresLibraryStore.h"
#include "storage/postgres/PostgresProgressStore.h"

namespace Quillane::Server {

// The server's stores on one PostgreSQL database.
using PostgresStorage =
    StoresOn<PostgresDatabase, PostgresAccountStore, PostgresProgressStore, PostgresLibraryStore>;

} // namespace Quillane::Server
