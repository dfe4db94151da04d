#pragma once

#include <string>
#include <string_view>

namespace Quillane::Server {

// Random values come from libsodium's CSPRNG; secrets are stored only as their hash.

// 32 random bytes as URL-safe Base64 without padding (connection keys, mail links, QR tokens).
std::string NewSecretToken();

// A code of `digits` decimal digits that a parent types from a mail.
std::string NewNumericCode(int digits);

// BLAKE2b-256 of the secret: what the database keeps instead of the secret itself.
std::string HashSecret(std::string_view secret);

// Both texts compared in constant time for a given length.
bool SecretsEqual(std::string_view a, std::string_view b);

} // namespace Quillane::Server
