#pragma once

#include <cstdint>
#include <limits>

namespace Quillane::Server {

// A random id in [2^62, 2^63) from libsodium's CSPRNG: above 2^53 (so clients must keep 64-bit ids
// exact), within the signed 64-bit integers both databases store, and not guessable from another
// family's ids.
std::uint64_t NewLargeId();

// Ids above the signed 64-bit range name nothing the server ever handed out.
inline bool IsStorableId(std::uint64_t id) {
    return id <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
}

} // namespace Quillane::Server
