#pragma once

#include "core/Clock.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Quillane::Server {

// Counts events (sign-in attempts, mails sent) per key (an e-mail, an address) in fixed windows; a key
// with `limit` events in its current window is refused until the window ends. Kept in memory: a
// restart forgets.
class RateLimiter {
public:
    RateLimiter(const Clock& clock, int limit, std::int64_t windowSeconds);

    bool IsBlocked(const std::string& key);
    // Counts one event unless the key is blocked, in one step: requests at once can never all slip
    // in under the limit. False when blocked.
    bool TryTake(const std::string& key);
    // Uncounts an event taken in the current window (an attempt that succeeded).
    void GiveBack(const std::string& key);
    void Forget(const std::string& key);

private:
    struct Window {
        std::int64_t start = 0;
        int count = 0;
    };
    bool BlockedLocked(const std::string& key, std::int64_t now);
    void PruneExpired(std::int64_t now);

    const Clock& _clock;
    int _limit;
    std::int64_t _windowSeconds;
    std::mutex _mutex;
    std::unordered_map<std::string, Window> _windows;
};

} // namespace Quillane::Server
