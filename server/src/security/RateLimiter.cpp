#include "security/RateLimiter.h"

namespace Quillane::Server {

namespace {
constexpr std::size_t PRUNE_ABOVE = 100000; // keys kept before expired windows are swept
}

RateLimiter::RateLimiter(const Clock& clock, int limit, std::int64_t windowSeconds)
    : _clock(clock), _limit(limit), _windowSeconds(windowSeconds) {
}

bool RateLimiter::IsBlocked(const std::string& key) {
    std::lock_guard lock(_mutex);
    auto found = _windows.find(key);
    if (found == _windows.end()) return false;
    if (_clock.Now() - found->second.start >= _windowSeconds) {
        _windows.erase(found);
        return false;
    }
    return found->second.failures >= _limit;
}

void RateLimiter::Record(const std::string& key) {
    std::lock_guard lock(_mutex);
    const std::int64_t now = _clock.Now();
    if (_windows.size() > PRUNE_ABOVE) PruneExpired(now);
    Window& window = _windows[key];
    if (window.failures == 0 || now - window.start >= _windowSeconds) window = Window{now, 0};
    ++window.failures;
}

void RateLimiter::Forget(const std::string& key) {
    std::lock_guard lock(_mutex);
    _windows.erase(key);
}

void RateLimiter::PruneExpired(std::int64_t now) {
    std::erase_if(_windows, [&](const auto& entry) { return now - entry.second.start >= _windowSeconds; });
}

} // namespace Quillane::Server
