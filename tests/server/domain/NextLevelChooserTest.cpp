/*
 * Runs NextLevelChooser::Choose on small in-memory catalogs and on the content fixture, and checks
 * the type and index it answers. A test builds a catalog, fills a ProfileProgress with results and
 * the last level played, and passes a flag for the first level of a sequence. The pair {-1, -1}
 * means there is no level to propose. The last test feeds each answer back as a new result until
 * that pair comes out.
 */
#include "domain/NextLevelChooser.h"

#include "TestCatalog.h"

#include <gtest/gtest.h>

using namespace Quillane::Server;

namespace {

// Gives a LevelKey the shape Choose answers with, the level type as an integer, so expectations
// can use the short helpers of TestCatalog.h.
NextLevel Next(LevelKey level) {
    return {ToInt(level.type), level.id};
}

TEST(NextLevelChooser, ChoosesFromTheProgressState) {
    // Two groups; the second mixes letters, decoding, dictation and a story.
    ContentCatalog catalog = MakeCatalog({
        {Alp(1), Alp(2), Alp(5), Mem(1)},
        {Dec(2), Dec(1), Alp(3), Han(1), Loud(4)},
    });
    // The rows show that mastering a group does not take a result for each of its levels: the last
    // one has none for Alp(5), Dec(1) or Loud(4) and still expects {-1, -1}. Dec(2) is expected
    // before Dec(1) because the group lists it first, whatever the ids.
    struct Case {
        const char* what;
        std::vector<std::pair<LevelKey, LevelResult>> results;
        std::optional<LevelKey> lastPlayed;
        bool firstLevel;
        NextLevel expected;
    } cases[] = {
        {"a new child opens on the first letters level", {}, std::nullopt, true, Next(Alp(1))},
        {"a new child without a sequence too", {}, std::nullopt, false, Next(Alp(1))},
        {"after a letters level, go round to memory", {{Alp(1), Scored(0.3f)}}, Alp(1), false, Next(Mem(1))},
        {"a sequence opens on the most basic gap", {{Alp(1), Scored(0.3f)}}, Mem(1), true, Next(Alp(1))},
        {"never the level just played when another is open",
         {{Alp(1), Scored(0.3f)}, {Mem(1), Scored(0.9f)}},
         Alp(1),
         false,
         Next(Alp(2))},
        {"a mastered group moves on, the round going on after memory with decoding in index order",
         {{Alp(1), Scored(0.9f)}, {Alp(2), Scored(0.9f)}, {Mem(1), Scored(0.8f)}},
         Mem(1),
         false,
         Next(Dec(2))},
        {"go round from letters to decoding",
         {{Alp(1), Scored(0.9f)}, {Alp(2), Scored(0.9f)}, {Mem(1), Scored(0.8f)}},
         Alp(3),
         false,
         Next(Dec(2))},
        {"from dictation back to the start of the round",
         {{Alp(1), Scored(0.9f)}, {Alp(2), Scored(0.9f)}, {Mem(1), Scored(0.8f)}},
         Han(1),
         false,
         Next(Alp(3))},
        {"the whole method mastered: free play",
         {{Alp(1), Scored(0.9f)},
          {Alp(2), Scored(0.9f)},
          {Mem(1), Scored(0.9f)},
          {Alp(3), Scored(0.9f)},
          {Dec(2), Scored(0.9f)},
          {Han(1), Scored(0.9f)}},
         Han(1),
         false,
         NextLevel{-1, -1}},
    };
    for (const auto& c : cases) {
        // Built anew for each row, so that results of one case do not count in the next.
        ProfileProgress progress;
        for (const auto& [level, result] : c.results)
            progress.results[level] = result;
        progress.lastPlayed = c.lastPlayed;
        NextLevel next = NextLevelChooser::Choose(catalog, progress, c.firstLevel);
        EXPECT_EQ(next, c.expected) << c.what << ": got " << next.type << "/" << next.index;
    }
}

TEST(NextLevelChooser, ReplaysTheLevelJustPlayedOnlyWhenItIsTheOnlyOneOpen) {
    // Mem(1) at 0.9 counts as mastered and Alp(1) at 0.1 does not, so the level just played is the
    // one choice left.
    ContentCatalog catalog = MakeCatalog({{Alp(1), Mem(1)}});
    ProfileProgress progress;
    progress.results[Mem(1)] = Scored(0.9f);
    progress.results[Alp(1)] = Scored(0.1f);
    progress.lastPlayed = Alp(1);
    EXPECT_EQ(NextLevelChooser::Choose(catalog, progress, false), Next(Alp(1)));
}

TEST(NextLevelChooser, AnswersMinusOneWithoutAMethod) {
    EXPECT_EQ(NextLevelChooser::Choose(ContentCatalog(), ProfileProgress(), true), (NextLevel{-1, -1}));
    // Groups whose levels are only stories train nothing to master.
    EXPECT_EQ(NextLevelChooser::Choose(MakeCatalog({{Loud(1)}}), ProfileProgress(), true),
              (NextLevel{-1, -1}));
}

TEST(NextLevelChooser, OnlyEverNamesShippedLevels) {
    // The fixture's first group names a letters level that is not shipped.
    ContentCatalog catalog =
        ContentCatalog::Load(std::filesystem::path(QUILLANE_TEST_SOURCE_DIR) / "tests/fixtures/content");
    ProfileProgress progress;
    // The bound of 200 makes a chooser that never reaches the end fail at the last expectation
    // instead of looping for ever. Rounds 0, 7, 14 and so on ask as the first level of a sequence.
    for (int round = 0; round < 200; ++round) {
        NextLevel next = NextLevelChooser::Choose(catalog, progress, round % 7 == 0);
        if (next.type == -1) break;
        LevelKey level{static_cast<ELevelType>(next.type), next.index};
        ASSERT_TRUE(catalog.HasLevel(level)) << next.type << "/" << next.index;
        // The child plays it, a little better each time.
        LevelResult& result = progress.results[level];
        result.plays += 1;
        // The score rises with the number of plays: 0.5 after one, 0.7 after two, 0.9 after three.
        // The maximum keeps a best score from going down.
        result.bestScore = std::max(result.bestScore, 0.3f + 0.2f * static_cast<float>(result.plays));
        progress.lastPlayed = level;
    }
    EXPECT_EQ(NextLevelChooser::Choose(catalog, progress, false), (NextLevel{-1, -1}))
        << "a child who keeps playing reaches the end of the method";
}

} // namespace
