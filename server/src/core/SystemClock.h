#pragma once

#include "core/Clock.h"

#include <chrono>

namespace Quillane::Server {

class SystemClock final : public Clock {
public:
    std::int64_t Now() const override {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

} // namespace Quillane::Server
