/*
 * Hashes and checks passwords with libsodium while a counting semaphore bounds how many of these
 * memory-hungry calls run at once. Hash and Verify each hold a Slot for the duration of the
 * libsodium call, so further callers block until one returns.
 */
#include "security/PasswordHasher.h"

#include "core/Sodium.h"

#include <sodium.h>

#include <stdexcept>

namespace Quillane::Server {

namespace {
class Slot {
public:
    explicit Slot(std::counting_semaphore<64>& slots) : _slots(slots) { _slots.acquire(); }
    ~Slot() { _slots.release(); }

private:
    std::counting_semaphore<64>& _slots;
};
} // namespace

// The count is clamped to 1..64: with 0 slots no caller could ever acquire one, and 64 is the
// maximum the semaphore type declares.
PasswordHasher::PasswordHasher(bool fast, int concurrent)
    : _opsLimit(fast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE),
      _memLimit(fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE),
      _slots(concurrent < 1 ? 1 : (concurrent > 64 ? 64 : concurrent)) {
    EnsureSodium();
}

std::string PasswordHasher::Hash(std::string_view password) {
    Slot slot(_slots);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), _opsLimit, _memLimit) != 0)
        throw std::runtime_error("password hashing ran out of memory");
    return hash;
}

bool PasswordHasher::Verify(const std::string& hash, std::string_view password) {
    if (hash.empty()) return false;
    Slot slot(_slots);
    // The cost is read from the hash itself, so hashes made under either setting verify.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace Quillane::Server
