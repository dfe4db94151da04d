#pragma once

#include <cstdint>

namespace Quillane::Server {

// The wall clock in whole seconds since the epoch; tests replace it to move time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t Now() const = 0;
};

} // namespace Quillane::Server
