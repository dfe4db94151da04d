#pragma once

#include <semaphore>
#include <string>
#include <string_view>

namespace Quillane::Server {

// Argon2id password hashes (libsodium's crypto_pwhash_str). Each hash takes tens of MiB and
// tens of milliseconds, so only a few run at once whatever the number of request threads.
class PasswordHasher {
public:
    // `fast` picks libsodium's minimum cost: for tests only.
    explicit PasswordHasher(bool fast, int concurrent = 4);

    std::string Hash(std::string_view password);
    bool Verify(const std::string& hash, std::string_view password);

private:
    unsigned long long _opsLimit;
    std::size_t _memLimit;
    std::counting_semaphore<64> _slots;
};

} // namespace Quillane::Server
