/*
 * Checks how a child's saved results and play history become the profile shown on the dashboard.
 * The history feeds the favourites, play times and recent levels, while the results feed the
 * scores per phoneme group. The current time is passed in, so day limits can be tested to the
 * second.
 */
#include "domain/DashboardSummary.h"

#include "TestCatalog.h"

#include <gtest/gtest.h>

using namespace Quillane::Server;

namespace {

constexpr int64_t DAY = DashboardSummary::DAY_SECONDS;
constexpr int64_t NOW = 1798000000; // 2026-12-23

TEST(DashboardSummary, FavouritesAverageTimeAndRecentLevels) {
    ContentCatalog catalog = MakeCatalog({{Alp(1), Mem(1)}, {Dec(1), Rea(3), Rea(4)}});
    ProfileProgress progress;
    // Only two of the five catalog levels have a result. Rea(3) appears in the history alone,
    // which shows that the group lists below come from the results.
    progress.results[Alp(1)] = {0.9f, 0.9f, 2, 120, NOW - DAY};
    progress.results[Rea(4)] = {0.5f, 0.5f, 1, 60, NOW - 2 * DAY};
    std::vector<PlayedLevel> history = {
        {Alp(1), 0.6f, 100, NOW - 40 * DAY}, // too old for the daily average
        {Rea(4), 0.5f, 60, NOW - 2 * DAY},   {Rea(3), 0.4f, 30, NOW - 2 * DAY + 10},
        {Rea(4), 0.7f, 90, NOW - DAY},       {Alp(1), 0.9f, 120, NOW - DAY + 5},
    };
    DashboardProfile summary = DashboardSummary::Summarize(catalog, 42, progress, history, NOW);
    EXPECT_EQ(summary.id, 42u);
    // Counted over the history: ReadAlone was played three times and AlphabeticPrinciple twice.
    // Within ReadAlone, text 4 wins with two plays against one.
    EXPECT_EQ(summary.favoriteActivity, ToInt(ELevelType::ReadAlone));
    EXPECT_EQ(summary.favoriteReadAlone, 4);
    // 300 seconds over the two days with play give 150. Days without play are not counted, and
    // neither are the 100 seconds from 40 days ago.
    EXPECT_EQ(summary.averageDailyPlayTime, (60 + 30 + 90 + 120) / 2);
    EXPECT_EQ(summary.lastPlayed, NOW - DAY + 5);
    ASSERT_EQ(summary.levels.size(), 5u);
    EXPECT_EQ(summary.levels.front().level, Alp(1)); // most recent first
    // The old play is left out of the average but still listed among the recent levels.
    EXPECT_EQ(summary.levels.back().date, DashboardSummary::FrenchDate(NOW - 40 * DAY));
    ASSERT_EQ(summary.phonemesGroups.size(), 2u);
    ASSERT_EQ(summary.phonemesGroups[0].size(), 1u);
    EXPECT_FLOAT_EQ(summary.phonemesGroups[0][0].score, 0.9f);
    ASSERT_EQ(summary.phonemesGroups[1].size(), 1u);
    EXPECT_EQ(summary.phonemesGroups[1][0].level, Rea(4));
}

TEST(DashboardSummary, ANewChildHasDefaultsAndAnEmptyGroupPerGroup) {
    ContentCatalog catalog = MakeCatalog({{Alp(1)}, {Dec(1)}, {Han(1)}, {Mem(1)}});
    // The starting level is 1, which with four groups means group 1 and macro level 1 although
    // nothing has been played.
    DashboardProfile summary = DashboardSummary::Summarize(catalog, 1, ProfileProgress{1, {}, {}}, {}, NOW);
    EXPECT_EQ(summary.favoriteActivity, 0);
    EXPECT_EQ(summary.favoriteReadAlone, 0);
    EXPECT_EQ(summary.averageDailyPlayTime, 0);
    EXPECT_EQ(summary.lastPlayed, 0);
    EXPECT_TRUE(summary.levels.empty());
    EXPECT_EQ(summary.phonemesGroups.size(), 4u);
    EXPECT_EQ(summary.currentMacroLevel, 1);
    EXPECT_EQ(summary.currentPhonemesGroup, 1);
}

TEST(DashboardSummary, DailyPlayTimeFillsTheDaysOfTheChart) {
    // Whole-number division drops the time of day: 1798000000 becomes 1797984000, midnight UTC,
    // 16000 seconds earlier.
    const int64_t today = NOW / DAY * DAY;
    std::vector<PlayedLevel> history = {
        {Mem(1), 0.5f, 100, today + 10}, // today, the last day
        {Mem(1), 0.5f, 50, today + 20},  // the same day adds up
        {Mem(1), 0.5f, 70, today - 1},   // yesterday, one second before midnight
        {Mem(1), 0.5f, 30, today - (DashboardSummary::CHART_DAYS - 1) * DAY}, // the first day shown
        {Mem(1), 0.5f, 999, today - DashboardSummary::CHART_DAYS * DAY},      // a day too old
        {Mem(1), 0.5f, 999, NOW + DAY},                                       // a clock ahead of the server's
    };
    DashboardProfile summary = DashboardSummary::Summarize(ContentCatalog(), 1, {}, history, NOW);
    ASSERT_EQ(summary.dailyPlayTime.size(), static_cast<size_t>(DashboardSummary::CHART_DAYS));
    // The last entry is today, where 100 + 50 add up; yesterday's 70 stands just before it.
    EXPECT_EQ(summary.dailyPlayTime.back(), 150);
    EXPECT_EQ(summary.dailyPlayTime[summary.dailyPlayTime.size() - 2], 70);
    EXPECT_EQ(summary.dailyPlayTime.front(), 30);
    int32_t total = 0;
    for (int32_t seconds : summary.dailyPlayTime)
        total += seconds;
    // 150 + 70 + 30 = 250, so neither 999 entry was counted, nor moved to the edge of the chart.
    EXPECT_EQ(total, 250);
}

TEST(DashboardSummary, KeepsOnlyTheLastLevels) {
    std::vector<PlayedLevel> history;
    // All 50 plays fall within about eight hours, so it is the number of entries that cuts the
    // list, not their age.
    for (int i = 0; i < 50; ++i)
        history.push_back({Mem(1), 0.5f, 10, NOW - i * 600});
    DashboardProfile summary = DashboardSummary::Summarize(ContentCatalog(), 1, {}, history, NOW);
    ASSERT_EQ(summary.levels.size(), DashboardSummary::RECENT_LEVELS);
}

TEST(DashboardSummary, DatesReadTheFrenchWay) {
    // The last case is a leap day in a century year, which exists because 2000 is divisible by
    // 400.
    struct Case {
        int64_t seconds;
        const char* date;
    } cases[] = {{0, "01/01/1970"}, {1798000000, "23/12/2026"}, {951782400, "29/02/2000"}};
    for (const auto& c : cases)
        EXPECT_EQ(DashboardSummary::FrenchDate(c.seconds), c.date);
}

} // namespace
