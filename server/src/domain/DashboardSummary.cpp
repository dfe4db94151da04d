#include "domain/DashboardSummary.h"

#include "domain/MethodPosition.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <set>

namespace Quillane::Server {

namespace {

template <typename Key> Key MostFrequent(const std::map<Key, int32_t>& counts, Key none) {
    Key best = none;
    int32_t bestCount = 0;
    for (const auto& [key, count] : counts)
        if (count > bestCount) best = key, bestCount = count;
    return best;
}

int32_t AverageDailySeconds(const std::vector<PlayedLevel>& history, int64_t now) {
    int64_t since = now - DashboardSummary::AVERAGE_DAYS * DashboardSummary::DAY_SECONDS;
    int64_t total = 0;
    std::set<int64_t> days;
    for (const PlayedLevel& played : history) {
        if (played.endedAt <= since || played.endedAt > now) continue;
        total += played.seconds;
        days.insert(played.endedAt / DashboardSummary::DAY_SECONDS);
    }
    return days.empty() ? 0 : static_cast<int32_t>(total / static_cast<int64_t>(days.size()));
}

std::vector<int32_t> DailySeconds(const std::vector<PlayedLevel>& history, int64_t now) {
    constexpr int64_t DAYS = DashboardSummary::CHART_DAYS;
    std::vector<int32_t> seconds(DAYS, 0);
    const int64_t today = now / DashboardSummary::DAY_SECONDS;
    for (const PlayedLevel& played : history) {
        const int64_t ago = today - played.endedAt / DashboardSummary::DAY_SECONDS;
        if (played.endedAt <= now && ago < DAYS)
            seconds[static_cast<size_t>(DAYS - 1 - ago)] += played.seconds;
    }
    return seconds;
}

} // namespace

std::string DashboardSummary::FrenchDate(int64_t unixSeconds) {
    using namespace std::chrono;
    year_month_day day{sys_days{floor<days>(seconds{unixSeconds})}};
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(day.day()),
                  static_cast<unsigned>(day.month()), static_cast<int>(day.year()));
    return text;
}

DashboardProfile DashboardSummary::Summarize(const ContentCatalog& catalog, uint32_t profileId,
                                             const ProfileProgress& progress,
                                             std::vector<PlayedLevel> history, int64_t now) {
    DashboardProfile summary;
    summary.id = profileId;
    summary.currentMacroLevel = MethodPosition::CurrentMacroLevel(catalog, progress);
    summary.currentPhonemesGroup = MethodPosition::ReportedGroup(catalog, progress);

    std::stable_sort(history.begin(), history.end(),
                     [](const PlayedLevel& a, const PlayedLevel& b) { return a.endedAt > b.endedAt; });
    std::map<int32_t, int32_t> typeCounts;
    std::map<int32_t, int32_t> textCounts;
    for (const PlayedLevel& played : history) {
        ++typeCounts[ToInt(played.level.type)];
        if (played.level.type == ELevelType::ReadAlone || played.level.type == ELevelType::ReadAloud)
            ++textCounts[played.level.id];
    }
    summary.favoriteActivity = MostFrequent(typeCounts, ToInt(ELevelType::AlphabeticPrinciple));
    summary.favoriteReadAlone = MostFrequent(textCounts, 0);
    summary.averageDailyPlayTime = AverageDailySeconds(history, now);
    summary.dailyPlayTime = DailySeconds(history, now);
    summary.lastPlayed = history.empty() ? 0 : history.front().endedAt;

    for (size_t i = 0; i < history.size() && i < RECENT_LEVELS; ++i)
        summary.levels.push_back({history[i].level, history[i].score, FrenchDate(history[i].endedAt)});
    for (const PhonemesGroup& group : catalog.Groups()) {
        auto& levels = summary.phonemesGroups.emplace_back();
        for (const LevelKey& level : group.levels)
            if (const LevelResult* result = progress.Find(level))
                levels.push_back({level, result->bestScore, FrenchDate(result->lastPlayed)});
    }
    return summary;
}

} // namespace Quillane::Server
