/*
 * Carries a profile's progress and its reading statistics: each request names one profile, and
 * each result adds its figures to the error text of ErrorBody. Progress is nested, so a score is
 * reached through the activity type first and then through that type's list of levels.
 */
#pragma once

#include "wire/ErrorBody.h"

#include <cstdint>
#include <vector>

namespace QuillaneAPI {

struct ProfileProgressGetBody {
    std::uint32_t profileId = 0;
};
BOOST_DESCRIBE_STRUCT(ProfileProgressGetBody, (), (profileId))

struct ProfileStatsGetBody {
    std::uint32_t profileId = 0;
};
BOOST_DESCRIBE_STRUCT(ProfileStatsGetBody, (), (profileId))

// A child's result on one level: score 0 to 1.
struct ProfileProgressLevel {
    std::int32_t duration = 0;
    std::int32_t index = 0;
    float score = 0.0f;
};
BOOST_DESCRIBE_STRUCT(ProfileProgressLevel, (), (duration, index, score))

struct ProfileProgressLevelType {
    std::vector<ProfileProgressLevel> levels;
};
BOOST_DESCRIBE_STRUCT(ProfileProgressLevelType, (), (levels))

// progress: one entry per activity type, the position being the type's value.
struct ProfileProgressResultBody : ErrorBody {
    std::int32_t lastSessionDuration = 0;
    // Hangman has the value 2, so its results sit at progress[2]; a type without results still
    // needs an empty entry, or later types would shift.
    std::vector<ProfileProgressLevelType> progress;
};
BOOST_DESCRIBE_STRUCT(ProfileProgressResultBody, (ErrorBody), (lastSessionDuration, progress))

struct ProfileStatsResultBody : ErrorBody {
    std::int32_t readAloneSessions = 0;
    std::int32_t readAloneLastSessionDiff = 0;
};
BOOST_DESCRIBE_STRUCT(ProfileStatsResultBody, (ErrorBody), (readAloneSessions, readAloneLastSessionDiff))

} // namespace QuillaneAPI
