/*
 * Spreads sign-in attempts over four rate limiters, chosen by kind of proof and by e-mail or
 * address. Begin takes one event from each limiter that applies and returns a SignInAttempt that
 * remembers them; Succeeded gives those events back, while dropping the attempt leaves them
 * counted.
 */
#include "security/SignInLimits.h"

#include "http/ApiError.h"

namespace Quillane::Server {

SignInAttempt::SignInAttempt(SignInAttempt&& other) noexcept
    : _perEmail(other._perEmail), _email(std::move(other._email)), _perAddress(other._perAddress),
      _address(std::move(other._address)) {
    // The moved-from attempt must forget its limiters, or both objects could give back the same
    // event.
    other._perEmail = nullptr;
    other._perAddress = nullptr;
}

void SignInAttempt::Succeeded() {
    if (_perEmail) _perEmail->GiveBack(_email);
    if (_perAddress) _perAddress->GiveBack(_address);
    // Cleared so that a second call gives nothing back.
    _perEmail = nullptr;
    _perAddress = nullptr;
}

SignInLimits::SignInLimits(const Clock& clock, const ServerConfig& config)
    : _passwordsPerEmail(clock, config.loginFailuresPerEmail, config.loginWindowSeconds),
      _resetCodesPerEmail(clock, config.loginFailuresPerEmail, config.loginWindowSeconds),
      _signInsPerAddress(clock, config.loginFailuresPerAddress, config.loginWindowSeconds),
      _resetCodesPerAddress(clock, config.loginFailuresPerAddress, config.loginWindowSeconds) {
}

RateLimiter* SignInLimits::PerEmail(SignInProof proof, const std::string& email) {
    // Without an e-mail, only the address limiter applies.
    if (email.empty()) return nullptr;
    switch (proof) {
    case SignInProof::Password:
        return &_passwordsPerEmail;
    case SignInProof::ResetCode:
        return &_resetCodesPerEmail;
    case SignInProof::ConnectionKey:
    case SignInProof::QrCode:
        break;
    }
    return nullptr;
}

SignInAttempt SignInLimits::Begin(SignInProof proof, const std::string& email, const std::string& address) {
    RateLimiter& perAddress = proof == SignInProof::ResetCode ? _resetCodesPerAddress : _signInsPerAddress;
    RateLimiter* perEmail = PerEmail(proof, email);
    if (perEmail && !perEmail->TryTake(email)) throw ApiError(429, "too_many_attempts");
    if (!perAddress.TryTake(address)) {
        // The e-mail's event is already taken here; unless it is given back, refusals by address
        // would use up the e-mail's attempts.
        if (perEmail) perEmail->GiveBack(email);
        throw ApiError(429, "too_many_attempts");
    }
    return SignInAttempt(perEmail, email, perAddress, address);
}

void SignInLimits::PasswordReset(const std::string& email) {
    _passwordsPerEmail.Forget(email);
}

} // namespace Quillane::Server
