#pragma once

#include "storage/ConnectionPool.h"
#include "storage/postgres/PostgresConnection.h"
#include "storage/postgres/PostgresTransaction.h"

#include <pqxx/except>
#include <pqxx/transaction>

#include <cstddef>
#include <string>
#include <type_traits>

namespace Quillane::Server {

// One PostgreSQL database shared by the request threads (and by other server instances): a pool
// of connections, each used by one thread at a time, and the transaction helpers every store
// goes through. The password never appears in the URL the server is given: libpq reads it from
// PGPASSWORD or a password file.
class PostgresDatabase {
public:
    // Connecting here fails fast on a wrong URL, an unknown database or a refused password.
    explicit PostgresDatabase(std::string url, std::size_t maxConnections = 32)
        : _pool([url = std::move(url)] { return std::make_unique<PostgresConnection>(url); },
                maxConnections) {}

    // Runs `work(transaction)` in a READ COMMITTED transaction, where the stores take the row
    // locks their rules need (SELECT ... FOR UPDATE); commits on return, rolls back on an
    // exception. A transaction that PostgreSQL aborts for a deadlock or a serialization conflict,
    // or whose connection was lost before it committed, is run again from the start: `work` must
    // only touch the database.
    template <class F> auto Write(F&& work) {
        return Retrying<pqxx::transaction<pqxx::read_committed, pqxx::read_write>>(std::forward<F>(work));
    }

    // Runs `work(transaction)` in a read-only REPEATABLE READ transaction: one consistent snapshot.
    template <class F> auto Read(F&& work) {
        return Retrying<pqxx::transaction<pqxx::repeatable_read, pqxx::read_only>>(std::forward<F>(work));
    }

private:
    static constexpr int ATTEMPTS = 8;

    template <class T, class F> auto Retrying(F&& work) {
        for (int attempt = 1;; ++attempt) {
            auto lease = _pool.Acquire();
            try {
                T transaction((*lease).Raw());
                PostgresTransaction statements(*lease, transaction);
                if constexpr (std::is_void_v<std::invoke_result_t<F, PostgresTransaction&>>) {
                    work(statements);
                    transaction.commit();
                    return;
                } else {
                    auto result = work(statements);
                    transaction.commit();
                    return result;
                }
            } catch (const pqxx::in_doubt_error&) {
                // The commit may or may not have happened: running it again could apply it twice.
                lease.MarkBroken();
                throw;
            } catch (const pqxx::broken_connection&) {
                lease.MarkBroken();
                if (attempt >= 2) throw;
            } catch (const pqxx::statement_completion_unknown&) {
                throw;
            } catch (const pqxx::transaction_rollback&) {
                if (attempt >= ATTEMPTS) throw;
            }
        }
    }

    ConnectionPool<PostgresConnection> _pool;
};

} // namespace Quillane::Server
