#pragma once

#include "core/Clock.h"

#include <atomic>

namespace Quillane::Testing {

// A clock the test moves by hand.
class ManualClock final : public Server::Clock {
public:
    explicit ManualClock(std::int64_t start = 1'800'000'000) : _now(start) {}
    std::int64_t Now() const override { return _now.load(); }
    void Advance(std::int64_t seconds) { _now += seconds; }

private:
    std::atomic<std::int64_t> _now;
};

} // namespace Quillane::Testing
