/*
 * Loads the game's content folder into a catalog and checks which levels and phoneme groups it
 * offers. Most tests read the shared fixture, where some group entries name levels that are not
 * shipped or stand out of order. The last one builds damaged content of its own to show that
 * loading still returns a usable, empty catalog.
 */
#include "domain/ContentCatalog.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Quillane::Server;

namespace {

// Built from a path fixed at compile time, so the tests do not depend on the folder they are run
// from.
const std::filesystem::path FIXTURE =
    std::filesystem::path(QUILLANE_TEST_SOURCE_DIR) / "tests/fixtures/content";

TEST(ContentCatalog, ReadsEveryLevelIndexAndTheGroupsOfTheFixture) {
    ContentCatalog catalog = ContentCatalog::Load(FIXTURE);
    EXPECT_EQ(catalog.LevelIndexes(ELevelType::AlphabeticPrinciple),
              (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // The index may name its type by enumeration name.
    EXPECT_EQ(catalog.LevelIndexes(ELevelType::Hangman).size(), 6u);
    // Stories read aloud share the read-alone texts.
    EXPECT_EQ(catalog.LevelIndexes(ELevelType::ReadAloud), catalog.LevelIndexes(ELevelType::ReadAlone));
    ASSERT_EQ(catalog.Groups().size(), 4u);
    EXPECT_EQ(catalog.Groups()[2].phonemes, (std::vector<std::string>{"s", "f", "ch", "v"}));
}

// A level counts by type and id together: 3 exists as an AlphabeticPrinciple level but not as a
// Paint one. The COUNT marker is no real type and must give false.
TEST(ContentCatalog, KnowsOnlyShippedLevels) {
    ContentCatalog catalog = ContentCatalog::Load(FIXTURE);
    struct Case {
        LevelKey level;
        bool shipped;
    } cases[] = {
        {{ELevelType::AlphabeticPrinciple, 3}, true},
        {{ELevelType::AlphabeticPrinciple, 99}, false},
        {{ELevelType::Paint, 1}, true},
        {{ELevelType::Paint, 3}, false},
        {{ELevelType::ReadAlone, 2}, true},
        {{ELevelType::ReadAloud, 1}, true},
        {{ELevelType::ReadAloud, 2}, false}, // its text is not offered as a story
        {{ELevelType::ReadAloud, 7}, true},
        {{ELevelType::COUNT, 1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalog.HasLevel(c.level), c.shipped) << ToInt(c.level.type) << "/" << c.level.id;
}

TEST(ContentCatalog, GroupsDropLevelsNotShippedAndFollowTheIndexOrder) {
    ContentCatalog catalog = ContentCatalog::Load(FIXTURE);
    const auto& first = catalog.Groups()[0].levels;
    // Level 99 has no index entry, so it must be gone from the group as well.
    EXPECT_EQ(std::count(first.begin(), first.end(), LevelKey{ELevelType::AlphabeticPrinciple, 99}), 0);
    const auto& third = catalog.Groups()[2].levels;
    auto d3 = std::find(third.begin(), third.end(), LevelKey{ELevelType::Decodage, 3});
    auto d4 = std::find(third.begin(), third.end(), LevelKey{ELevelType::Decodage, 4});
    ASSERT_NE(d3, third.end());
    EXPECT_LT(d3, d4); // authored as 4 then 3
    // The result is a zero-based position, so 3 is the last of the four groups.
    EXPECT_EQ(catalog.GroupOf({ELevelType::Hangman, 5}), 3u);
    // Paint 1 is shipped but belongs to no group, which gives nullopt and not a default index.
    EXPECT_EQ(catalog.GroupOf({ELevelType::Paint, 1}), std::nullopt);
}

TEST(ContentCatalog, MissingOrBrokenContentGivesAnEmptyCatalogNotAFailure) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("quillane-catalog-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "GameData/Memory");
    // The JSON stops in the middle of its array. The stream is a temporary, closed at the end of
    // the statement, so the file is complete on disk before Load reads it.
    std::ofstream(dir / "GameData/Memory/levelInfo.json") << "{ \"Type\": 3, \"LevelIndexes\": [1, 2";
    // Valid JSON this time, but with no groups in it.
    std::ofstream(dir / "GameData/PhonemesGroupsList.json") << "[]";
    ContentCatalog catalog = ContentCatalog::Load(dir);
    EXPECT_TRUE(catalog.LevelIndexes(ELevelType::Memory).empty());
    EXPECT_TRUE(catalog.Groups().empty());
    EXPECT_TRUE(ContentCatalog::Load(dir / "absent").Groups().empty());
    EXPECT_TRUE(ContentCatalog::Load("").LevelIndexes(ELevelType::Memory).empty());
    std::filesystem::remove_all(dir);
}

} // namespace
