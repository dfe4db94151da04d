/*
 * Finds the account a request speaks for, by connection key or by login and password. Require()
 * tries the key through AccountOfKey() and falls back to CheckPassword(); RequireBearer() accepts
 * a key only. Key lookups take their time limits from the clock and the configuration, while
 * password checks run inside an attempt counted by the limits. The stores, clock and configuration
 * are held by reference and must outlive this object.
 */
#include "security/Authenticator.h"

#include "http/ApiError.h"
#include "security/CredentialRules.h"
#include "security/Secrets.h"

namespace Quillane::Server {

Authenticator::Authenticator(AccountStore& accounts, PasswordHasher& passwords, const Clock& clock,
                             const ServerConfig& config)
    : _accounts(accounts), _passwords(passwords), _clock(clock), _config(config), _limits(clock, config) {
}

std::int64_t Authenticator::KeysIssuedAfter() const {
    // At time 1000 with a lifetime of 300, keys issued after 700 are still good.
    return _clock.Now() - _config.connectionKeyLifetimeSeconds;
}

std::int64_t Authenticator::RetiredKeysGraceUntil() const {
    return _clock.Now() + _config.connectionKeyGraceSeconds;
}

SignInAttempt Authenticator::BeginAttempt(SignInProof proof, const std::string& email,
                                          const RequestContext& request) {
    return _limits.Begin(proof, email, request.remoteAddress);
}

std::optional<AccountRecord> Authenticator::AccountOfKey(std::string_view connectionKey,
                                                         std::string_view login) {
    if (connectionKey.empty()) return std::nullopt;
    // The store is searched by the key's hash, so the key itself is not passed on to it.
    const std::string keyHash = HashSecret(connectionKey);
    auto owner = _accounts.FindAccountByConnectionKey(keyHash, KeysIssuedAfter(), _clock.Now());
    if (!owner) return std::nullopt;
    // A key of another account is answered like an unknown key. An empty login skips the
    // comparison.
    if (!login.empty() && NormalizeEmail(login) != owner->account.email) return std::nullopt;
    // The device has the new key: the calls it queued before the renewal have all left.
    if (owner->retiredPending) _accounts.EndGrace(keyHash);
    return owner->account;
}

AccountRecord Authenticator::CheckPassword(std::string_view login, std::string_view password,
                                           const RequestContext& request) {
    const std::string email = NormalizeEmail(login);
    // Begun before the account is looked up, so attempts on unknown e-mails count too, and no
    // password is hashed once the limit refuses.
    SignInAttempt attempt = BeginAttempt(SignInProof::Password, email, request);
    auto account = _accounts.FindAccountByEmail(email);
    if (!account) throw ApiError(404, "not_found");
    if (!_passwords.Verify(account->passwordHash, password)) throw ApiError(401, "password_incorrect");
    // Both refusals above leave before this call, so a failed attempt is never reported as a
    // success.
    attempt.Succeeded();
    return *account;
}

AuthenticatedAccount Authenticator::Require(const QuillaneAPI::LoginBody& credentials,
                                            const RequestContext& request) {
    return Require(credentials.login, credentials.password, credentials.connectionKey, request);
}

AuthenticatedAccount Authenticator::Require(std::string_view login, std::string_view password,
                                            std::string_view connectionKey, const RequestContext& request) {
    // The Bearer key is used only when the body has none; a wrong key in the body does not fall
    // back to it.
    const std::string_view key =
        connectionKey.empty() ? std::string_view(request.bearerToken) : connectionKey;
    // A key that fails is not refused yet: a login and password sent along can still sign in.
    if (auto account = AccountOfKey(key, login)) return {account->id, account->email};
    if (!password.empty() && !login.empty()) {
        const AccountRecord account = CheckPassword(login, password, request);
        // Checked after the password, so only someone who knows it learns that the account awaits
        // validation.
        if (!account.validated) throw ApiError(403, "not_validated");
        return {account.id, account.email};
    }
    // Tells a client whose key no longer works from one that sent no usable credentials.
    if (!key.empty()) throw ApiError(401, "invalid_connection_key");
    throw ApiError(401, "unauthorized");
}

AuthenticatedAccount Authenticator::RequireBearer(const RequestContext& request) {
    if (request.bearerToken.empty()) throw ApiError(401, "unauthorized");
    if (auto account = AccountOfKey(request.bearerToken, {})) return {account->id, account->email};
    throw ApiError(401, "invalid_connection_key");
}

} // namespace Quillane::Server
