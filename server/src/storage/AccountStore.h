#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Server {

struct AccountRecord {
    std::uint32_t id = 0;
    std::string email;
    std::string passwordHash;
    bool validated = false;
};

struct DeviceRecord {
    std::string uuid;
    std::string model;
    std::string os;
    std::string type;
    std::string name;
    std::string systemFamily;
};

// Single-use secrets mailed or shown to the parent; the store keeps only their hash.
enum class AccountTokenPurpose { Validation = 1, PasswordReset = 2, SignInQr = 3 };

struct AccountToken {
    std::uint32_t accountId = 0;
    std::uint32_t profileId = 0;
};

enum class SessionUpdateResult { Updated, NotFound, AlreadyClosed };

// The account a connection key opens. `retiredPending`: the key is the newest of its line and the
// one it replaced is still accepted (its grace runs until this key is first used).
struct KeyOwner {
    AccountRecord account;
    bool retiredPending = false;
};

// Accounts, their connection keys, mailed tokens, devices and account sessions. Secrets arrive
// here already hashed. Times are seconds since the epoch.
class AccountStore {
public:
    virtual ~AccountStore() = default;

    virtual std::optional<AccountRecord> FindAccountByEmail(std::string_view email) = 0;
    virtual std::optional<AccountRecord> FindAccount(std::uint32_t accountId) = 0;
    // nullopt when the e-mail is taken.
    virtual std::optional<std::uint32_t> CreateAccount(std::string_view email, std::string_view passwordHash,
                                                       bool validated, std::int64_t now) = 0;
    virtual void SetValidated(std::uint32_t accountId) = 0;
    // A new password also revokes every connection key of the account.
    virtual void SetPasswordHash(std::uint32_t accountId, std::string_view passwordHash) = 0;

    // Keeps at most `keep` keys per account, dropping the oldest.
    virtual void AddConnectionKey(std::uint32_t accountId, std::string_view keyHash, std::int64_t now,
                                  std::size_t keep) = 0;
    // The account of a key issued at or after `issuedAfter`, or of a key just retired whose grace
    // runs past `now`.
    virtual std::optional<KeyOwner>
    FindAccountByConnectionKey(std::string_view keyHash, std::int64_t issuedAfter, std::int64_t now) = 0;
    // Atomically retires the old key of the account and stores the new one; false when the old
    // key is unknown, expired or belongs to another account. The old key is still accepted (not
    // traded again) until `graceUntil`, or until the new key is first used (EndGrace).
    virtual bool ReplaceConnectionKey(std::uint32_t accountId, std::string_view oldKeyHash,
                                      std::string_view newKeyHash, std::int64_t issuedAfter, std::int64_t now,
                                      std::int64_t graceUntil) = 0;
    // The new key was used: the one it replaced is refused from now on.
    virtual void EndGrace(std::string_view keyHash) = 0;

    virtual void AddToken(AccountTokenPurpose purpose, std::string_view tokenHash, std::uint32_t accountId,
                          std::uint32_t profileId, std::int64_t expiresAt) = 0;
    // Marks the token used and returns it, once, while it has not expired.
    virtual std::optional<AccountToken> ConsumeToken(AccountTokenPurpose purpose, std::string_view tokenHash,
                                                     std::int64_t now) = 0;

    virtual void SaveDevice(std::uint32_t accountId, const DeviceRecord& device, std::int64_t now) = 0;
    virtual void LinkDevice(std::uint32_t accountId, std::string_view uuid, std::int64_t now) = 0;

    virtual std::uint64_t CreateAccountSession(std::uint32_t accountId, std::string_view deviceUuid,
                                               std::int64_t now) = 0;
    virtual SessionUpdateResult UpdateAccountSession(std::uint32_t accountId, std::uint64_t sessionId,
                                                     bool closed, std::int64_t now) = 0;
};

} // namespace Quillane::Server
