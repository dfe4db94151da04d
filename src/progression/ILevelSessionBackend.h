#pragma once

#include "wire/ELevelType.h"
#include "wire/RewardInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillane {

// The end report of one level.
struct LevelSessionReport {
    std::uint64_t sessionId = 0;
    bool cancelled = false;
    std::int32_t duration = 0;
    std::int32_t durationScore = 0;
    bool allowRewards = false;
};

// The backend calls of the level session, for the current profile with the account's credentials.
// Each completion runs once, on the main thread; nothing means a network or HTTP error.
class ILevelSessionBackend {
public:
    using Rewards = std::vector<QuillaneAPI::RewardInfo>;
    virtual ~ILevelSessionBackend() = default;
    virtual void CreateLevelSession(ELevelType type, std::int32_t id,
                                    std::function<void(std::optional<std::uint64_t> sessionId)> done) = 0;
    virtual void CreateMistake(std::uint64_t sessionId, std::uint32_t step, const std::string& error,
                               std::int32_t time) = 0;
    virtual void UpdateLevelSession(const LevelSessionReport& report,
                                    std::function<void(std::optional<Rewards> rewards)> done) = 0;
    // The answer's (type, index), -1 meaning "any".
    virtual void
    GetNextLevel(bool firstLevel,
                 std::function<void(std::optional<std::pair<std::int32_t, std::int32_t>>)> done) = 0;
};

} // namespace Quillane
