/*
 * Carries the parents' dashboard traffic: a request naming one account, an answer with a profile
 * per child and its nested level results, and a separate answer of advice texts. The records hold
 * data only. Boost.Describe exposes their members and bases by name, so a field added to a struct
 * must also join its list, or code walking the description will not see it. Both answers inherit
 * their error text from ErrorBody.
 */
#pragma once

#include "wire/ErrorBody.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QuillaneAPI {

struct AccountProfilesProgressGetBody {
    std::uint32_t accountId = 0;
};
BOOST_DESCRIBE_STRUCT(AccountProfilesProgressGetBody, (), (accountId))

struct APILevel {
    std::int32_t type = 0;
    std::int32_t index = 0;
    float score = 0.0f;
    std::string date;
};
BOOST_DESCRIBE_STRUCT(APILevel, (), (type, index, score, date))

struct APIPhonemesGroup {
    std::vector<APILevel> levels;
};
BOOST_DESCRIBE_STRUCT(APIPhonemesGroup, (), (levels))

// One child on the parents' dashboard.
struct APIProfile {
    std::int32_t id = 0;
    std::int32_t currentMacroLevel = 0;
    std::int32_t currentPhonemesGroup = 0;
    std::int32_t favoriteReadAlone = 0;
    std::int32_t favoriteActivity = 0;
    std::int32_t averageDailyPlayTime = 0;
    std::vector<APILevel> levels;
    // Nested one step deeper than levels: each group holds its own list of the same APILevel
    // records.
    std::vector<APIPhonemesGroup> phonemesGroups;
    // Seconds played on each of the last days, oldest first, today last (absent from older servers).
    std::vector<std::int32_t> dailyPlayTime;
};
BOOST_DESCRIBE_STRUCT(APIProfile, (),
                      (id, currentMacroLevel, currentPhonemesGroup, favoriteReadAlone, favoriteActivity,
                       averageDailyPlayTime, levels, phonemesGroups, dailyPlayTime))

struct AccountProfilesProgressResultBody : ErrorBody {
    std::vector<APIProfile> profiles;
};
BOOST_DESCRIBE_STRUCT(AccountProfilesProgressResultBody, (ErrorBody), (profiles))

struct GetAdvicesResultBody : ErrorBody {
    std::string advice;
    std::string resource;
    std::string resourceLink;
    std::string bottomLeftTitle;
    std::string bottomLeftText;
};
BOOST_DESCRIBE_STRUCT(GetAdvicesResultBody, (ErrorBody),
                      (advice, resource, resourceLink, bottomLeftTitle, bottomLeftText))

} // namespace QuillaneAPI
