#pragma once

#include "domain/LevelKey.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Quillane::Server {

// A child's results on one level, over every finished play of it.
struct LevelResult {
    float bestScore = 0.0f;
    float lastScore = 0.0f;
    int32_t plays = 0;
    int32_t totalSeconds = 0;
    int64_t lastPlayed = 0; // unix seconds
};

// What the method needs to know of a child to place it and to choose its next level.
struct ProfileProgress {
    int32_t baseMetaLevel = 0;
    std::map<LevelKey, LevelResult> results;
    std::optional<LevelKey> lastPlayed;

    const LevelResult* Find(LevelKey level) const {
        auto it = results.find(level);
        return it == results.end() ? nullptr : &it->second;
    }
};

} // namespace Quillane::Server
