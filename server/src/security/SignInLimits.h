#pragma once

#include "core/Clock.h"
#include "core/ServerConfig.h"
#include "security/RateLimiter.h"

#include <string>

namespace Quillane::Server {

// What an attempt offers as proof. Passwords and mailed reset codes can be guessed: each has its
// own count per e-mail. Connection keys and QR codes (32 random bytes) cannot: they are counted
// per address only, so that anyone's bogus key (it needs no password) never locks a family out.
// A password reset is counted apart from the sign-ins altogether, by e-mail and by address.
enum class SignInProof { Password, ConnectionKey, QrCode, ResetCode };

// One attempt, counted when it begins (before its slow check, so that attempts at once cannot all
// pass under the limit). It stays counted as a failure unless Succeeded() gives it back.
class SignInAttempt {
public:
    SignInAttempt(RateLimiter* perEmail, std::string email, RateLimiter& perAddress, std::string address)
        : _perEmail(perEmail), _email(std::move(email)), _perAddress(&perAddress),
          _address(std::move(address)) {}
    SignInAttempt(SignInAttempt&& other) noexcept;
    SignInAttempt(const SignInAttempt&) = delete;
    SignInAttempt& operator=(const SignInAttempt&) = delete;
    SignInAttempt& operator=(SignInAttempt&&) = delete;

    void Succeeded();

private:
    RateLimiter* _perEmail;
    std::string _email;
    RateLimiter* _perAddress;
    std::string _address;
};

class SignInLimits {
public:
    SignInLimits(const Clock& clock, const ServerConfig& config);

    // Counts an attempt for the e-mail (passwords and reset codes) and the address; throws the 429
    // "too_many_attempts" ApiError, counting nothing, when either has no attempt left.
    SignInAttempt Begin(SignInProof proof, const std::string& email, const std::string& address);

    // The parent proved the address with a mailed code: the wrong passwords before count no more.
    void PasswordReset(const std::string& email);

private:
    RateLimiter* PerEmail(SignInProof proof, const std::string& email);

    RateLimiter _passwordsPerEmail;
    RateLimiter _resetCodesPerEmail;
    RateLimiter _signInsPerAddress;
    RateLimiter _resetCodesPerAddress;
};

} // namespace Quillane::Server
