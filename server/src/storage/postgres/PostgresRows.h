#pragma once

#include "core/RandomId.h"
#include "storage/postgres/PostgresTransaction.h"

#include <cstdint>
#include <string>

namespace Quillane::Server {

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
