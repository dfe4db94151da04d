#pragma once

#include "domain/ContentCatalog.h"
#include "domain/PlayedLevel.h"
#include "domain/ProfileProgress.h"

#include <string>
#include <vector>

namespace Quillane::Server {

struct DashboardLevel {
    LevelKey level;
    float score = 0.0f;
    std::string date; // as parents read it: 22/12/2026
};

// One child's line on the parents' dashboard.
struct DashboardProfile {
    uint32_t id = 0;
    int32_t currentMacroLevel = 0;
    int32_t currentPhonemesGroup = 0;
    int32_t favoriteReadAlone = 0;
    int32_t favoriteActivity = 0;
    int32_t averageDailyPlayTime = 0;   // seconds
    int64_t lastPlayed = 0;             // unix seconds, 0 before the first level
    std::vector<int32_t> dailyPlayTime; // seconds played on each of the last days, oldest first
    std::vector<DashboardLevel> levels;
    std::vector<std::vector<DashboardLevel>> phonemesGroups;
};

// Builds the dashboard's figures from a child's finished levels.
// Favourites are the most played activity and read-alone text (ties go to the lower number; before any
// play, the letters activity and no text). The daily play time is the average over the days the child
// played within the last AVERAGE_DAYS days. The last RECENT_LEVELS levels come most recent first; per
// phoneme group, each shipped level the child has played with its best score and last date. The daily
// play time lists the seconds played on each of the last CHART_DAYS days (UTC days, today last), for a
// chart of the weeks.
class DashboardSummary {
public:
    static constexpr size_t RECENT_LEVELS = 20;
    static constexpr int64_t AVERAGE_DAYS = 30;
    static constexpr int64_t CHART_DAYS = 28;
    static constexpr int64_t DAY_SECONDS = 86400;

    static DashboardProfile Summarize(const ContentCatalog& catalog, uint32_t profileId,
                                      const ProfileProgress& progress, std::vector<PlayedLevel> history,
                                      int64_t now);
    static std::string FrenchDate(int64_t unixSeconds);
};

} // namespace Quillane::Server
