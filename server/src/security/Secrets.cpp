/*
 * Draws random tokens and codes, and hashes and compares secrets, all through libsodium. The
 * functions that draw or hash call EnsureSodium first, so their callers need no setup.
 */
#include "security/Secrets.h"

#include "core/Sodium.h"

#include <sodium.h>

#include <stdexcept>

namespace Quillane::Server {

std::string NewSecretToken() {
    EnsureSodium();
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    // 32 bytes encode to 43 characters; the buffer also holds the terminating zero that the
    // conversion to a string relies on.
    char text[sodium_base64_ENCODED_LEN(sizeof bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
    sodium_bin2base64(text, sizeof text, bytes, sizeof bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    sodium_memzero(bytes, sizeof bytes);
    return text;
}

std::string NewNumericCode(int digits) {
    EnsureSodium();
    std::string code;
    // Each digit is drawn uniformly, and leading zeros stay because the code is text.
    for (int i = 0; i < digits; ++i)
        code.push_back(static_cast<char>('0' + randombytes_uniform(10)));
    return code;
}

std::string HashSecret(std::string_view secret) {
    EnsureSodium();
    // The result is raw bytes that may include zeros, so its length must travel with it.
    std::string hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr, 0);
    return hash;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Quillane::Server
