/*
 * Keeps a start time and a count per key, all guarded by one mutex, and refuses a key whose count
 * has reached the limit. An expired window is dropped lazily, when its key is next checked or when
 * a large map is swept.
 */
#include "security/RateLimiter.h"

namespace Quillane::Server {

namespace {
constexpr std::size_t PRUNE_ABOVE = 100000; // keys kept before expired windows are swept
}

RateLimiter::RateLimiter(const Clock& clock, int limit, std::int64_t windowSeconds)
    : _clock(clock), _limit(limit), _windowSeconds(windowSeconds) {
}

// The caller must hold the mutex. With a limit of 5 and a 60-second window started at 100, a count
// of 5 blocks through 159; at 160 the entry is erased.
bool RateLimiter::BlockedLocked(const std::string& key, std::int64_t now) {
    auto found = _windows.find(key);
    if (found == _windows.end()) return false;
    if (now - found->second.start >= _windowSeconds) {
        _windows.erase(found);
        return false;
    }
    return found->second.count >= _limit;
}

bool RateLimiter::IsBlocked(const std::string& key) {
    std::lock_guard lock(_mutex);
    return BlockedLocked(key, _clock.Now());
}

bool RateLimiter::TryTake(const std::string& key) {
    std::lock_guard lock(_mutex);
    const std::int64_t now = _clock.Now();
    if (BlockedLocked(key, now)) return false;
    if (_windows.size() > PRUNE_ABOVE) PruneExpired(now);
    Window& window = _windows[key];
    // A zero count means a new entry or one fully given back; either way the window starts now.
    if (window.count == 0) window.start = now;
    ++window.count;
    return true;
}

void RateLimiter::GiveBack(const std::string& key) {
    std::lock_guard lock(_mutex);
    auto found = _windows.find(key);
    if (found != _windows.end() && found->second.count > 0) --found->second.count;
}

void RateLimiter::Forget(const std::string& key) {
    std::lock_guard lock(_mutex);
    _windows.erase(key);
}

void RateLimiter::PruneExpired(std::int64_t now) {
    std::erase_if(_windows, [&](const auto& entry) { return now - entry.second.start >= _windowSeconds; });
}

} // namespace Quillane::Server
