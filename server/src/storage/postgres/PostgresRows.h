#pragma once

#include "security/Secrets.h"
#include "storage/postgres/PostgresTransaction.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Quillane::Server {

// Ids above BIGINT's range name nothing the server ever handed out.
inline bool IsStorableId(std::uint64_t id) {
    return id <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
}

// Runs an INSERT ... ON CONFLICT (id) DO NOTHING whose first parameter is a new random id, drawing
// again in the (unlikely) case the id is taken; returns the id stored.
template <class... A>
std::uint64_t InsertWithNewId(PostgresTransaction& transaction, const std::string& sql, const A&... values) {
    for (;;) {
        const std::uint64_t id = NewLargeId();
        if (transaction.Execute(sql, id, values...) == 1) return id;
    }
}

} // namespace Quillane::Server
