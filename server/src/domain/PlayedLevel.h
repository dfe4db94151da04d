#pragma once

#include "domain/LevelKey.h"

#include <cstdint>

namespace Quillane::Server {

// One level a child finished (not cancelled).
struct PlayedLevel {
    LevelKey level;
    float score = 0.0f;
    int32_t seconds = 0;
    int64_t endedAt = 0; // unix seconds
};

} // namespace Quillane::Server
