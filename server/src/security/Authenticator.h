#pragma once

#include "core/Clock.h"
#include "core/ServerConfig.h"
#include "http/RequestContext.h"
#include "security/PasswordHasher.h"
#include "security/SignInLimits.h"
#include "storage/AccountStore.h"
#include "wire/LoginBody.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillane::Server {

struct AuthenticatedAccount {
    std::uint32_t id = 0;
    std::string email;
};

// Decides which account a request speaks for, or refuses it with an ApiError.
// A connection key (the body's, else the Bearer header's) is checked first: it is cheap. The
// password is the fallback, its attempts limited per e-mail and per address (SignInLimits).
class Authenticator {
public:
    Authenticator(AccountStore& accounts, PasswordHasher& passwords, const Clock& clock,
                  const ServerConfig& config);

    // For bodies that carry credentials.
    AuthenticatedAccount Require(const QuillaneAPI::LoginBody& credentials, const RequestContext& request);
    AuthenticatedAccount Require(std::string_view login, std::string_view password,
                                 std::string_view connectionKey, const RequestContext& request);
    // For bodies without credentials: the Bearer header only.
    AuthenticatedAccount RequireBearer(const RequestContext& request);

    // The account of a valid connection key; when `login` is not empty it must name that account.
    std::optional<AccountRecord> AccountOfKey(std::string_view connectionKey, std::string_view login);
    // Checks the password of the account named by `login`; "not_found", "password_incorrect" or
    // "too_many_attempts" otherwise. Does not look at validation.
    AccountRecord CheckPassword(std::string_view login, std::string_view password,
                                const RequestContext& request);

    // Counts an attempt by `proof` for the (normalized) e-mail and the request's address, or throws
    // "too_many_attempts".
    SignInAttempt BeginAttempt(SignInProof proof, const std::string& email, const RequestContext& request);
    // After a password reset by mailed code: the wrong passwords before it count no more.
    void PasswordReset(const std::string& email) { _limits.PasswordReset(email); }

    // Keys issued before this time are expired.
    std::int64_t KeysIssuedAfter() const;
    // A key replaced now is still accepted until then (or until its successor is first used): the
    // calls a device queued before its renewal landed carry it.
    std::int64_t RetiredKeysGraceUntil() const;

private:
    AccountStore& _accounts;
    PasswordHasher& _passwords;
    const Clock& _clock;
    const ServerConfig& _config;
    SignInLimits _limits;
};

} // namespace Quillane::Server
