/*
 * Declares the SQLite side of the AccountStore interface. Callers work with key and token hashes,
 * pass in the current time themselves, and learn of expected failures such as a taken email or a
 * spent token from the return value.
 */
#pragma once

#include "storage/AccountStore.h"

namespace Quillane::Server {

class SqliteDatabase;

// The account tables on SQLite; creates and migrates them on construction.
class SqliteAccountStore final : public AccountStore {
public:
    // Runs the migrations, so construction can take time and can throw.
    explicit SqliteAccountStore(SqliteDatabase& database);

    std::optional<AccountRecord> FindAccountByEmail(std::string_view email) override;
    std::optional<AccountRecord> FindAccount(std::uint32_t accountId) override;
    // Returns the new id, or nullopt if the email is taken.
    std::optional<std::uint32_t> CreateAccount(std::string_view email, std::string_view passwordHash,
                                               bool validated, std::int64_t now) override;
    void SetValidated(std::uint32_t accountId) override;
    // Also removes all the account's connection keys.
    void SetPasswordHash(std::uint32_t accountId, std::string_view passwordHash) override;

    // `keep` counts the new key.
    void AddConnectionKey(std::uint32_t accountId, std::string_view keyHash, std::int64_t now,
                          std::size_t keep) override;
    // Accepts a replaced key too, until its grace ends.
    std::optional<KeyOwner> FindAccountByConnectionKey(std::string_view keyHash, std::int64_t issuedAfter,
                                                       std::int64_t now) override;
    // True if the old key was current and has now been replaced.
    bool ReplaceConnectionKey(std::uint32_t accountId, std::string_view oldKeyHash,
                              std::string_view newKeyHash, std::int64_t issuedAfter, std::int64_t now,
                              std::int64_t graceUntil) override;
    // `keyHash` is the new key, whose predecessor is dropped.
    void EndGrace(std::string_view keyHash) override;

    void AddToken(AccountTokenPurpose purpose, std::string_view tokenHash, std::uint32_t accountId,
                  std::uint32_t profileId, std::int64_t expiresAt) override;
    // A token can be consumed once.
    std::optional<AccountToken> ConsumeToken(AccountTokenPurpose purpose, std::string_view tokenHash,
                                             std::int64_t now) override;

    void SaveDevice(std::uint32_t accountId, const DeviceRecord& device, std::int64_t now) override;
    void LinkDevice(std::uint32_t accountId, std::string_view uuid, std::int64_t now) override;

    std::uint64_t CreateAccountSession(std::uint32_t accountId, std::string_view deviceUuid,
                                       std::int64_t now) override;
    SessionUpdateResult UpdateAccountSession(std::uint32_t accountId, std::uint64_t sessionId, bool closed,
                                             std::int64_t now) override;

private:
    // Not owned: the database must outlive the store.
    SqliteDatabase& _database;
};

} // namespace Quillane::Server
