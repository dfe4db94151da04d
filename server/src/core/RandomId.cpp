#include "core/RandomId.h"

#include "core/Sodium.h"

#include <sodium.h>

namespace Quillane::Server {

std::uint64_t NewLargeId() {
    EnsureSodium();
    std::uint64_t value = 0;
    randombytes_buf(&value, sizeof value);
    return (value & ((1ull << 62) - 1)) | (1ull << 62);
}

} // namespace Quillane::Server
