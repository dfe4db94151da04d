/*
 * Carries the play cycle of levels and level sequences: asking for the next level, opening a
 * session, reporting mistakes in it, and ending or cancelling it in exchange for a list of
 * rewards. The next-level request holds only its own two fields; the other requests derive from
 * LoginBody and so also carry the credentials. Sessions and sequences are named by 64-bit ids,
 * profiles by 32-bit ones.
 */
#pragma once

#include "wire/ErrorBody.h"
#include "wire/LoginBody.h"
#include "wire/RewardInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QuillaneAPI {

// firstLevel: the first level of a sequence.
struct NextLevelGetBody {
    std::uint32_t profileId = 0;
    bool firstLevel = false;
};
BOOST_DESCRIBE_STRUCT(NextLevelGetBody, (), (profileId, firstLevel))

// -1 in type: any activity type; -1 in index: any level of the type.
struct NextLevelResultBody : ErrorBody {
    // A default-constructed answer leaves the choice open; a default of 0 would instead name
    // AlphabeticPrinciple.
    std::int32_t type = -1;
    std::int32_t index = -1;
};
BOOST_DESCRIBE_STRUCT(NextLevelResultBody, (ErrorBody), (type, index))

struct LevelSessionBody : LoginBody {
    std::uint32_t profileId = 0;
    std::int32_t levelType = 0;
    std::int32_t levelIndex = 0;
};
BOOST_DESCRIBE_STRUCT(LevelSessionBody, (LoginBody), (profileId, levelType, levelIndex))

struct LevelSessionUpdateBody : LoginBody {
    std::uint32_t profileId = 0;
    // As wide as UlongIdBody::id, so the id of a created session fits without truncation.
    std::uint64_t sessionId = 0;
    bool cancelled = false;
    std::int32_t duration = 0;
    std::int32_t durationScore = 0;
    bool allowRewards = false;
    // Starts true, unlike the two flags above, so a sender that wants false has to clear it.
    bool newApi = true;
};
BOOST_DESCRIBE_STRUCT(LevelSessionUpdateBody, (LoginBody),
                      (profileId, sessionId, cancelled, duration, durationScore, allowRewards, newApi))

struct LevelSessionUpdateResultBody : ErrorBody {
    std::vector<RewardInfo> rewards;
};
BOOST_DESCRIBE_STRUCT(LevelSessionUpdateResultBody, (ErrorBody), (rewards))

// A mistake: step of the level and seconds since the level started.
struct MistakeBody : LoginBody {
    std::uint64_t sessionId = 0;
    std::uint32_t step = 0;
    std::int32_t time = 0;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(MistakeBody, (LoginBody), (sessionId, step, time, description))

struct CreateLevelSequenceBody : LoginBody {
    std::uint32_t profileId = 0;
};
BOOST_DESCRIBE_STRUCT(CreateLevelSequenceBody, (LoginBody), (profileId))

struct UpdateLevelSequenceBody : LoginBody {
    std::uint32_t profileId = 0;
    std::uint64_t sequenceId = 0;
    bool cancelled = false;
    bool newApi = true;
};
BOOST_DESCRIBE_STRUCT(UpdateLevelSequenceBody, (LoginBody), (profileId, sequenceId, cancelled, newApi))

struct UpdateLevelSequenceResultBody : ErrorBody {
    // The same record list as a level session's result, so one routine can handle the rewards of
    // both.
    std::vector<RewardInfo> rewards;
};
BOOST_DESCRIBE_STRUCT(UpdateLevelSequenceResultBody, (ErrorBody), (rewards))

} // namespace QuillaneAPI
