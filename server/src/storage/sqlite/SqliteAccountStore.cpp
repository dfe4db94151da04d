/*
 * Keeps accounts, their connection keys, one-use tokens, devices and sessions in SQLite tables
 * that the constructor brings up to date before the first query. Lookups that change nothing go
 * through the database's Read, changes through its Write, and both hand a lambda the connection to
 * run statements on. Accounts are the root: rows in the other tables reference them and are
 * deleted with them. The current time comes in from the caller, so expiry and grace are decided in
 * the SQL by comparing with it.
 */
#include "storage/sqlite/SqliteAccountStore.h"

#include "core/RandomId.h"
#include "storage/sqlite/SqliteDatabase.h"
#include "storage/sqlite/SqliteError.h"
#include "storage/sqlite/SqliteMigrations.h"

namespace Quillane::Server {

namespace {

// The number in front of each script is its version. accounts.id and account_sessions.id are
// INTEGER PRIMARY KEY and so are the rowid itself, while connection_keys has a hash as its key and
// keeps a separate rowid, which InsertKey uses to break ties. Version 2 adds the columns that hold
// a replaced key during its grace.
const std::vector<SqliteMigration>& AccountMigrations() {
    static const std::vector<SqliteMigration> migrations = {
        {1, R"sql(
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    email TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    validated INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE TABLE connection_keys (
    key_hash BLOB PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    issued_at INTEGER NOT NULL
);
CREATE INDEX connection_keys_by_account ON connection_keys (account_id, issued_at);
CREATE TABLE account_tokens (
    token_hash BLOB PRIMARY KEY,
    purpose INTEGER NOT NULL,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    profile_id INTEGER NOT NULL DEFAULT 0,
    expires_at INTEGER NOT NULL,
    used INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX account_tokens_by_account ON account_tokens (account_id);
CREATE TABLE devices (
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    uuid TEXT NOT NULL,
    model TEXT NOT NULL DEFAULT '',
    os TEXT NOT NULL DEFAULT '',
    type TEXT NOT NULL DEFAULT '',
    name TEXT NOT NULL DEFAULT '',
    system_family TEXT NOT NULL DEFAULT '',
    linked INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (account_id, uuid)
);
CREATE TABLE account_sessions (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    device_uuid TEXT NOT NULL,
    started_at INTEGER NOT NULL,
    last_seen_at INTEGER NOT NULL,
    closed_at INTEGER
);
CREATE INDEX account_sessions_by_account ON account_sessions (account_id);
)sql"},
        {2, R"sql(
ALTER TABLE connection_keys ADD COLUMN retired_hash BLOB;
ALTER TABLE connection_keys ADD COLUMN retired_until INTEGER;
CREATE INDEX connection_keys_by_retired ON connection_keys (retired_hash) WHERE retired_hash IS NOT NULL;
)sql"},
    };
    return migrations;
}

// Reads by position: a query that uses this must select id, email, password_hash and validated as
// columns 0 to 3, and Step must have returned true first.
AccountRecord ReadAccount(const SqliteStatement& row) {
    return AccountRecord{row.UInt32(0), row.Text(1), row.Text(2), row.Bool(3)};
}

} // namespace

SqliteAccountStore::SqliteAccountStore(SqliteDatabase& database) : _database(database) {
    ApplySqliteMigrations(database, "accounts", AccountMigrations());
}

namespace {
// Ends in a space because the callers append their WHERE clause directly.
constexpr const char* SELECT_ACCOUNT = "SELECT a.id, a.email, a.password_hash, a.validated FROM accounts a ";

// One Step is enough: callers search by the unique email or by the primary key, so at most one row
// matches.
std::optional<AccountRecord> FirstAccount(SqliteStatement& row) {
    if (!row.Step()) return std::nullopt;
    return ReadAccount(row);
}
} // namespace

// The email column has no collation of its own, so the comparison is byte for byte and upper and
// lower case differ. The caller must pass the spelling that was stored.
std::optional<AccountRecord> SqliteAccountStore::FindAccountByEmail(std::string_view email) {
    static const std::string sql = std::string(SELECT_ACCOUNT) + "WHERE a.email = ?";
    return _database.Read([&](SqliteConnection& connection) {
        auto row = connection.Prepare(sql);
        row.Bind(1, email);
        return FirstAccount(row);
    });
}

std::optional<AccountRecord> SqliteAccountStore::FindAccount(std::uint32_t accountId) {
    static const std::string sql = std::string(SELECT_ACCOUNT) + "WHERE a.id = ?";
    return _database.Read([&](SqliteConnection& connection) {
        auto row = connection.Prepare(sql);
        row.Bind(1, accountId);
        return FirstAccount(row);
    });
}

// Looks for the hash first as a current key, then as a retired one still in its grace. If A was
// replaced by B at 1000 with grace until 1060, the row holds B as key_hash and A as retired_hash:
// B is found by the first query, and A by the second up to 1059 but not at 1060. In both queries
// issued_at is the time B was issued, since the replacement overwrote that of A.
std::optional<KeyOwner> SqliteAccountStore::FindAccountByConnectionKey(std::string_view keyHash,
                                                                       std::int64_t issuedAfter,
                                                                       std::int64_t now) {
    return _database.Read([&](SqliteConnection& connection) -> std::optional<KeyOwner> {
        auto row = connection.Prepare(
            "SELECT a.id, a.email, a.password_hash, a.validated, k.retired_hash IS NOT NULL"
            " FROM accounts a JOIN connection_keys k ON k.account_id = a.id"
            " WHERE k.key_hash = ? AND k.issued_at >= ?");
        // Hashes are bound as blobs here and wherever they are written, because SQLite never
        // treats a BLOB and a TEXT value as equal.
        row.BindBlob(1, keyHash).Bind(2, issuedAfter);
        // Column 4 is true while the row still carries a retired hash, even after retired_until
        // has passed; EndGrace is what clears it.
        if (row.Step()) return KeyOwner{ReadAccount(row), row.Bool(4)};
        auto late =
            connection.Prepare("SELECT a.id, a.email, a.password_hash, a.validated"
                               " FROM accounts a JOIN connection_keys k ON k.account_id = a.id"
                               " WHERE k.retired_hash = ? AND k.retired_until > ? AND k.issued_at >= ?");
        late.BindBlob(1, keyHash).Bind(2, now).Bind(3, issuedAfter);
        // The flag is false here because the caller presented the retired key itself, not its
        // successor.
        if (late.Step()) return KeyOwner{ReadAccount(late), false};
        return std::nullopt;
    });
}

// A taken email gives nullopt rather than an error, and the unique constraint decides it, so no
// separate lookup is needed beforehand.
std::optional<std::uint32_t> SqliteAccountStore::CreateAccount(std::string_view email,
                                                               std::string_view passwordHash, bool validated,
                                                               std::int64_t now) {
    return _database.Write([&](SqliteConnection& connection) -> std::optional<std::uint32_t> {
        const int changed =
            connection.Execute("INSERT INTO accounts (email, password_hash, validated, created_at) "
                               "VALUES (?, ?, ?, ?) ON CONFLICT (email) DO NOTHING",
                               email, passwordHash, validated, now);
        // Must come before LastInsertId: an insert that did nothing leaves the rowid of an earlier
        // insert there.
        if (changed == 0) return std::nullopt;
        return static_cast<std::uint32_t>(connection.LastInsertId());
    });
}

void SqliteAccountStore::SetValidated(std::uint32_t accountId) {
    _database.Write([&](SqliteConnection& connection) {
        connection.Execute("UPDATE accounts SET validated = 1 WHERE id = ?", accountId);
    });
}

// Deletes the account's connection keys along with the change, so clients holding one must sign in
// again. Retired keys live in the same rows and stop working too.
void SqliteAccountStore::SetPasswordHash(std::uint32_t accountId, std::string_view passwordHash) {
    _database.Write([&](SqliteConnection& connection) {
        connection.Execute("UPDATE accounts SET password_hash = ? WHERE id = ?", passwordHash, accountId);
        connection.Execute("DELETE FROM connection_keys WHERE account_id = ?", accountId);
    });
}

namespace {
// Adds a key, then trims the account to its `keep` newest ones. With keep 3 and keys issued at 10,
// 20 and 30, adding one at 40 deletes the key of 10. A keep of 0 would delete the new key as well.
void InsertKey(SqliteConnection& connection, std::uint32_t accountId, std::string_view keyHash,
               std::int64_t now, std::size_t keep) {
    connection.Prepare("INSERT INTO connection_keys (key_hash, account_id, issued_at) VALUES (?, ?, ?)")
        .BindBlob(1, keyHash)
        .Bind(2, accountId)
        .Bind(3, now)
        .Run();
    // Runs after the insert so that the new key counts towards the limit. Keys issued at the same
    // time are ordered by rowid, the higher one counting as newer.
    connection.Execute("DELETE FROM connection_keys WHERE account_id = ?1 AND key_hash NOT IN ("
                       " SELECT key_hash FROM connection_keys WHERE account_id = ?1"
                       " ORDER BY issued_at DESC, rowid DESC LIMIT ?2)",
                       accountId, static_cast<std::int64_t>(keep));
}
} // namespace

void SqliteAccountStore::AddConnectionKey(std::uint32_t accountId, std::string_view keyHash, std::int64_t now,
                                          std::size_t keep) {
    _database.Write(
        [&](SqliteConnection& connection) { InsertKey(connection, accountId, keyHash, now, keep); });
}

// Returns false, changing nothing, if the old key is unknown, belongs to another account, was
// issued before issuedAfter or has already been replaced. Two calls with the same old key
// therefore cannot both succeed. A row has room for one retired hash: going from A to B to C keeps
// B for its grace and drops A at once, even if its own grace was still running.
bool SqliteAccountStore::ReplaceConnectionKey(std::uint32_t accountId, std::string_view oldKeyHash,
                                              std::string_view newKeyHash, std::int64_t issuedAfter,
                                              std::int64_t now, std::int64_t graceUntil) {
    // One statement: the old key becomes the new one, so the account keeps as many keys as before;
    // the old one stays in the row for its grace.
    return _database.Write([&](SqliteConnection& connection) {
        connection
            .Prepare("UPDATE connection_keys SET key_hash = ?1, issued_at = ?2, retired_hash = ?3,"
                     " retired_until = ?6 WHERE key_hash = ?3 AND account_id = ?4 AND issued_at >= ?5")
            .BindBlob(1, newKeyHash)
            .Bind(2, now)
            .BindBlob(3, oldKeyHash)
            .Bind(4, accountId)
            .Bind(5, issuedAfter)
            .Bind(6, graceUntil)
            .Run();
        // Changes reports on the latest statement of this connection, so nothing may run between
        // the update and this line.
        return connection.Changes() == 1;
    });
}

// Takes the hash of the current key, not of the retired one. Afterwards the old key is no longer
// found, and lookups of the current key stop reporting a retired hash. An unknown hash changes
// nothing.
void SqliteAccountStore::EndGrace(std::string_view keyHash) {
    _database.Write([&](SqliteConnection& connection) {
        connection
            .Prepare(
                "UPDATE connection_keys SET retired_hash = NULL, retired_until = NULL WHERE key_hash = ?")
            .BindBlob(1, keyHash)
            .Run();
    });
}

// The token starts unused through the column's default, and ConsumeToken later flips that flag.
void SqliteAccountStore::AddToken(AccountTokenPurpose purpose, std::string_view tokenHash,
                                  std::uint32_t accountId, std::uint32_t profileId, std::int64_t expiresAt) {
    _database.Write([&](SqliteConnection& connection) {
        connection
            .Prepare("INSERT INTO account_tokens (token_hash, purpose, account_id, profile_id, expires_at)"
                     " VALUES (?, ?, ?, ?, ?)")
            .BindBlob(1, tokenHash)
            .Bind(2, static_cast<int>(purpose))
            .Bind(3, accountId)
            .Bind(4, profileId)
            .Bind(5, expiresAt)
            .Run();
        // Expired tokens are of no use to anyone: sweep the account's.
        connection.Execute("DELETE FROM account_tokens WHERE account_id = ? AND expires_at < ?", accountId,
                           expiresAt - 30 * 24 * 3600);
    });
}

// Checks and marks the token in a single UPDATE, so it can be redeemed once. A wrong purpose, an
// earlier use or an expiry at or before `now` all give nullopt, and a token presented for the
// wrong purpose stays unused.
std::optional<AccountToken> SqliteAccountStore::ConsumeToken(AccountTokenPurpose purpose,
                                                             std::string_view tokenHash, std::int64_t now) {
    return _database.Write([&](SqliteConnection& connection) -> std::optional<AccountToken> {
        auto row = connection.Prepare("UPDATE account_tokens SET used = 1"
                                      " WHERE token_hash = ? AND purpose = ? AND used = 0 AND expires_at > ?"
                                      " RETURNING account_id, profile_id");
        row.BindBlob(1, tokenHash).Bind(2, static_cast<int>(purpose)).Bind(3, now);
        if (!row.Step()) return std::nullopt;
        AccountToken token{row.UInt32(0), row.UInt32(1)};
        // Finishes the statement after its row has been read; the ids are copied into `token`
        // first because the columns cannot be read once the row is gone.
        row.Run();
        return token;
    });
}

// Inserts the device or refreshes its description. `linked` is in neither column list, so a new
// device starts unlinked and a known one keeps its state; created_at likewise survives an update.
void SqliteAccountStore::SaveDevice(std::uint32_t accountId, const DeviceRecord& device, std::int64_t now) {
    _database.Write([&](SqliteConnection& connection) {
        connection.Execute(
            "INSERT INTO devices (account_id, uuid, model, os, type, name, system_family, created_at, "
            "updated_at)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?8)"
            " ON CONFLICT (account_id, uuid) DO UPDATE SET model = excluded.model, os = excluded.os,"
            " type = excluded.type, name = excluded.name, system_family = excluded.system_family,"
            " updated_at = excluded.updated_at",
            accountId, device.uuid, device.model, device.os, device.type, device.name, device.systemFamily,
            now);
    });
}

// Works whether or not SaveDevice has seen the device: a new row gets empty descriptions, which a
// later SaveDevice fills in without unlinking it.
void SqliteAccountStore::LinkDevice(std::uint32_t accountId, std::string_view uuid, std::int64_t now) {
    _database.Write([&](SqliteConnection& connection) {
        connection.Execute(
            "INSERT INTO devices (account_id, uuid, linked, created_at, updated_at)"
            " VALUES (?1, ?2, 1, ?3, ?3)"
            " ON CONFLICT (account_id, uuid) DO UPDATE SET linked = 1, updated_at = excluded.updated_at",
            accountId, uuid, now);
    });
}

// Start and last-seen time begin equal, and closed_at stays NULL, which is how
// UpdateAccountSession recognises an open session.
std::uint64_t SqliteAccountStore::CreateAccountSession(std::uint32_t accountId, std::string_view deviceUuid,
                                                       std::int64_t now) {
    return _database.Write([&](SqliteConnection& connection) {
        for (;;) {
            const std::uint64_t id = NewLargeId();
            try {
                connection.Execute(
                    "INSERT INTO account_sessions (id, account_id, device_uuid, started_at, last_seen_at)"
                    " VALUES (?1, ?2, ?3, ?4, ?4)",
                    id, accountId, deviceUuid, now);
                return id;
            } catch (const SqliteError& error) {
                if (!error.IsConstraintViolation()) throw; // else: the id was taken; draw again
            }
        }
    });
}

// Moves last_seen_at forward and, if asked, closes the session for good. Closed at 160, a session
// has both times at 160, and a call at 200 gets AlreadyClosed and leaves them so.
SessionUpdateResult SqliteAccountStore::UpdateAccountSession(std::uint32_t accountId, std::uint64_t sessionId,
                                                             bool closed, std::int64_t now) {
    // An id refused here is answered like an unknown one, before any statement runs.
    if (!IsStorableId(sessionId)) return SessionUpdateResult::NotFound;
    return _database.Write([&](SqliteConnection& connection) {
        // Matching on the account too makes another account's session look like a missing one. The
        // updates below can then go by id alone.
        auto row = connection.Prepare(
            "SELECT closed_at IS NOT NULL FROM account_sessions WHERE id = ? AND account_id = ?");
        row.BindAll(sessionId, accountId);
        if (!row.Step()) return SessionUpdateResult::NotFound;
        const bool alreadyClosed = row.Bool(0);
        // Ends the SELECT before the same row is updated; its column has already been read.
        row.Run();
        if (alreadyClosed) return SessionUpdateResult::AlreadyClosed;
        if (closed)
            connection.Execute("UPDATE account_sessions SET last_seen_at = ?1, closed_at = ?1 WHERE id = ?2",
                               now, sessionId);
        else
            connection.Execute("UPDATE account_sessions SET last_seen_at = ? WHERE id = ?", now, sessionId);
        return SessionUpdateResult::Updated;
    });
}

} // namespace Quillane::Server
