/*
 * Checks how levels are named, found on disk, drawn at random and scored. The catalogue tests
 * write small index and level files into the fixture's content tree, then ask LevelData,
 * LevelArgument or TutorialData about them, so the expected ids come from what each test has just
 * written. The phoneme tests at the end write a group list and three levels, install a fake
 * dashboard holding a child's scores, and read the result through LevelHelper. Installed providers
 * and cached indexes are shared state, which is why some tests reset them by hand.
 */
#include "ProgressionFixture.h"

#include "platform/core/Installed.h"
#include "progression/HangmanLevel.h"
#include "progression/IDashboardProfile.h"
#include "progression/LevelArgument.h"
#include "progression/LevelHelper.h"
#include "progression/ReadAloneData.h"
#include "progression/TutorialData.h"

#include <set>

namespace Quillane {
namespace {

using LevelCatalogueTest = ProgressionFixture;

TEST_F(LevelCatalogueTest, NamesAndPathsFollowThePrefixesAndFolders) {
    struct Case {
        ELevelType type;
        std::int32_t id;
        const char* name;
        const char* path;
    };
    // Ids are padded to four digits but never cut: 3 gives Mem_0003, while 12345 gives Mem_12345.
    // ReadAloud has no files of its own, so its names and paths are those of ReadAlone.
    for (const Case& c : std::initializer_list<Case>{
             {ELevelType::Memory, 3, "Mem_0003", "GameData/Memory/Mem_0003"},
             {ELevelType::Hangman, 123, "Han_0123", "GameData/Hangman/Han_0123"},
             {ELevelType::Memory, 12345, "Mem_12345", "GameData/Memory/Mem_12345"},
             {ELevelType::AlphabeticPrinciple, 1, "Alp_0001", "GameData/AlphabeticPrinciple/Alp_0001"},
             {ELevelType::ReadAloud, 7, "Rea_0007", "GameData/ReadAlone/Rea_0007"},
             {ELevelType::WritingLetters, 2, "Wri_0002", "GameData/WritingLetters/Wri_0002"},
         }) {
        EXPECT_EQ(LevelData::GetLevelDataName(c.type, c.id), c.name);
        EXPECT_EQ(LevelData::GetLevelDataPath(c.type, c.id), c.path);
    }
    // COUNT is not a level type. The lookups answer it with an empty string instead of throwing,
    // so a caller has to test for empty.
    EXPECT_EQ(LevelData::GetLevelDataPath(ELevelType::COUNT, 1), "");
    EXPECT_EQ(LevelData::GetSoundsPath(ELevelType::Hangman), "GameSounds/Hangman");
    // The type name is the French display text, not the enum name used in paths and in the level
    // option. The two must not be swapped: "Pendu:6" is refused as an option further down.
    EXPECT_EQ(LevelData::GetLevelTypeName(ELevelType::Hangman), "Pendu");
    EXPECT_EQ(LevelData::GetLevelTypeName(ELevelType::COUNT), "");
    EXPECT_EQ(LevelHelper::GetDescription(ELevelType::COUNT), "");
}

TEST_F(LevelCatalogueTest, IdsComeFromTheTailOfAssetNames) {
    struct Case {
        const char* name;
        std::int32_t id;
    };
    // The number is read after the last underscore, or from the start when there is none, so
    // "A_B_0003" gives 3 and "42" gives 42. A space ends the number, which lets "Han_0007 copy"
    // still count as level 7.
    for (const Case& c : std::initializer_list<Case>{
             {"Han_0007", 7}, {"Han_0007 copy", 7}, {"Mem_12345", 12345}, {"42", 42}, {"A_B_0003", 3}}) {
        EXPECT_EQ(LevelData::GetIdFromLevelName(c.name), c.id) << c.name;
    }
    // Letters touching the digits make the name invalid, unlike the copy with a space above. A
    // missing number throws as well, so no default id can slip through.
    for (const char* bad : {"Han_", "Han_x1", "Han_0007copy", ""})
        EXPECT_THROW(LevelData::GetIdFromLevelName(bad), std::invalid_argument) << bad;
}

TEST_F(LevelCatalogueTest, LevelOptionNamesATypeAndAnId) {
    EXPECT_EQ(LevelData::Parse("Hangman:6"), (LevelData{ELevelType::Hangman, 6}));
    // The type may also be given as its number, here 3 for Memory. No index has been written in
    // this test: Parse judges the form of the text and not whether level 12 exists.
    EXPECT_EQ(LevelData::Parse("3:12"), (LevelData{ELevelType::Memory, 12}));
    // The whole text has to match: both parts present, nothing after the id, an enum name and not
    // the display name, and a number that belongs to a type.
    for (const char* bad : {"Hangman", "Hangman:", "Pendu:6", "Hangman:6x", ":6", "9:1"})
        EXPECT_FALSE(LevelData::Parse(bad)) << bad;
}

TEST_F(LevelCatalogueTest, TheLevelOptionTakesOnlyALevelOfTheContentAndNamesThoseThereAre) {
    // The ids have a gap after 4 and another after 6, so the summary has to join runs and keep a
    // lone level apart: 1, 2, 3, 4 becomes "1 to 4", 6 stays alone, and 9, 10 becomes "9 to 10".
    WriteIndex("Hangman", "2", "1, 2, 3, 4, 6, 9, 10");
    WriteIndex("Memory", "\"Memory\"", "2");
    const char* levels = "Hangman 1 to 4, 6, 9 to 10; Memory 2";
    const struct {
        const char* text;
        std::optional<LevelData> level;
        const char* says;
    } cases[] = {
        {"Hangman:6", LevelData{ELevelType::Hangman, 6}, ""},
        {"3:2", LevelData{ELevelType::Memory, 2}, ""},
        {"Hangman:99", std::nullopt, "no level Hangman:99 here"},
        {"Paint:1", std::nullopt, "no level Paint:1 here"},
        {"Pendu:6", std::nullopt, "TYPE:ID"},
        {"Hangman", std::nullopt, "TYPE:ID"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(LevelArgument::Read(c.text, error), c.level) << c.text;
        // An accepted level must leave the error text empty. The checks below concern refusals,
        // hence the early continue.
        if (c.level) {
            EXPECT_EQ(error, "") << c.text;
            continue;
        }
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // Both kinds of refusal, wrong form and absent level, also list the levels that exist and
        // the types with their numbers, so the user can correct the option from the message alone.
        EXPECT_NE(error.find(levels), std::string::npos) << error;
        EXPECT_NE(error.find("AlphabeticPrinciple (0)"), std::string::npos) << "the types: " << error;
    }
}

TEST_F(LevelCatalogueTest, ReadAloneOpensOnItsTutorialForANewOrReturningReader) {
    auto account = std::make_shared<FakeAccount>();
    ProgressionAccount::SetProvider(account);
    struct Case {
        bool profile;
        int sessions;
        double daysAgo;
        const char* scene;
    };
    // The tutorial is skipped when there is a profile, three sessions and a last session no more
    // than 30 days old. The rows sit on the edges: 2 sessions against 3, and 31 days against 30,
    // where exactly 30 still counts as recent.
    for (const Case& c : std::initializer_list<Case>{{true, 3, 10, "ReadAlone"},
                                                     {true, 2, 10, "ReadAloneTuto"},
                                                     {true, 3, 31, "ReadAloneTuto"},
                                                     {true, 3, 30, "ReadAlone"},
                                                     {false, 5, 1, "ReadAloneTuto"}}) {
        account->profile = c.profile;
        account->readAloneSessions = c.sessions;
        // The account gives the age of the last session in seconds, so 30 days is 30 * 86400 =
        // 2592000.
        account->lastSessionDiff = c.daysAgo * 86400;
        EXPECT_EQ(LevelData::GetSceneName(ELevelType::ReadAlone), c.scene) << c.sessions << " " << c.daysAgo;
    }
    EXPECT_EQ(LevelData::GetSceneName(ELevelType::Hangman), "Hangman");
    // The last row left the account without a profile, and ReadAloud still opens its own scene:
    // the tutorial rule belongs to ReadAlone alone.
    EXPECT_EQ(LevelData::GetSceneName(ELevelType::ReadAloud), "ReadAloud");
}

TEST_F(LevelCatalogueTest, IndexesAcceptTypesByNameOrNumberAndReadAloudSharesReadAlone) {
    WriteIndex("Hangman", "\"Hangman\"", "1, 2, 6");
    WriteIndex("ReadAlone", "5", "1, 7");
    // No ReadAloudEnabled key here, which counts as enabled: level 1 is accepted for reading aloud
    // below. Level 7 turns it off explicitly.
    Write("GameData/ReadAlone/Rea_0001.json", R"({"StoryName": "Le chat de Lili"})");
    Write("GameData/ReadAlone/Rea_0007.json", R"({"StoryName": "Muet", "ReadAloudEnabled": false})");
    auto [found, ids] = LevelData::GetLevelIndexes(ELevelType::Hangman);
    EXPECT_TRUE(found);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 6}));
    // The first member tells whether an index was found, so a type without one can be told apart
    // from a type whose list is empty.
    EXPECT_FALSE(LevelData::GetLevelIndexes(ELevelType::Memory).first);
    EXPECT_TRUE(LevelData::IsValidLevel(ELevelType::Hangman, 6));
    EXPECT_FALSE(LevelData::IsValidLevel(ELevelType::Hangman, 3));
    EXPECT_FALSE(LevelData::IsValidLevel(ELevelType::Memory, 1));
    EXPECT_TRUE(LevelData::IsValidLevel(ELevelType::ReadAloud, 1));
    // In the index, but its text is not told as a story.
    EXPECT_FALSE(LevelData::IsValidLevel(ELevelType::ReadAloud, 7));
    EXPECT_TRUE(LevelData::IsValidLevel(ELevelType::ReadAlone, 7));
    // A type can be valid without any index, as Paint is here. ReadAloud is refused as a type
    // although single ReadAloud levels are valid.
    EXPECT_TRUE(LevelData::IsValidLevelType(ELevelType::Paint));
    EXPECT_FALSE(LevelData::IsValidLevelType(ELevelType::ReadAloud));
    EXPECT_FALSE(LevelData::IsValidLevelType(ELevelType::COUNT));
}

TEST_F(LevelCatalogueTest, AnEmptyContentTreeIsRetriedOnTheNextCall) {
    // This lookup finds nothing, and that result must not be kept: the index written next has to
    // be seen without a call to ResetCache.
    EXPECT_FALSE(LevelData::GetLevelIndexes(ELevelType::Hangman).first);
    WriteIndex("Hangman", "2", "4");
    EXPECT_TRUE(LevelData::IsValidLevel(ELevelType::Hangman, 4));
}

TEST_F(LevelCatalogueTest, RandomLevelsAreNeverReadAloudAndPaintIsAlwaysOne) {
    // The ids 3 and 5 are there to be ignored: a drawn Paint level must have id 1 whatever its
    // index says.
    WriteIndex("Paint", "4", "3, 5");
    WriteIndex("ReadAlone", "5", "2");
    WriteIndex("Hangman", "2", "6, 9");
    std::set<ELevelType> types;
    // Enough draws to make a missed type very unlikely: one drawn only one time in ten would be
    // absent from all 200 with a chance of about 7 in 10 billion.
    for (int i = 0; i < 200; ++i) {
        auto level = LevelData::GetRandomLevel();
        ASSERT_TRUE(level);
        types.insert(level->Type);
        EXPECT_NE(level->Type, ELevelType::ReadAloud);
        if (level->Type == ELevelType::Paint) {
            EXPECT_EQ(level->Id, 1);
        }
        if (level->Type == ELevelType::Hangman) {
            EXPECT_TRUE(level->Id == 6 || level->Id == 9);
        }
    }
    // Equality also shows that types without an index are not drawn.
    EXPECT_EQ(types, (std::set<ELevelType>{ELevelType::Paint, ELevelType::ReadAlone, ELevelType::Hangman}));
}

TEST_F(LevelCatalogueTest, RandomLevelWithoutAnyPlayableLevelEndsWithNothing) {
    EXPECT_FALSE(LevelData::GetRandomLevel());
    // An index that exists but lists no level. The draw has to come back empty here too, and not
    // go on looking for an id.
    WriteIndex("Hangman", "2", "");
    LevelData::ResetCache();
    EXPECT_FALSE(LevelData::GetRandomLevel());
}

TEST_F(LevelCatalogueTest, RecordsLoadWithTheirAssetNameAndTheIndexIsLeftOut) {
    WriteIndex("Hangman", "2", "1, 2");
    Write("GameData/Hangman/Han_0001.json", R"({"menuName": "l, r, m", "m_phonemes": ["l"], "words": [
        {"completeWord": "lit", "phonemes": [{"grapheme": "l"}, {"grapheme": "i"}, {"grapheme": "t", "silent": true}]}]})");
    Write("GameData/Hangman/Han_0002.json", R"({"menuName": "s"})");
    Write("GameData/Hangman/Han_0003.json", R"({"menuName": [1]})"); // unreadable: left out, logged
    auto level = LevelData::GetLevelData<HangmanLevel>(ELevelType::Hangman, 1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->AssetName(), "Han_0001");
    EXPECT_EQ(level->MenuDisplayName(), "l, r, m");
    ASSERT_EQ(level->words.size(), 1u);
    EXPECT_TRUE(level->words[0].phonemes[2].silent);
    // A level without a file gives an empty result, not an exception.
    EXPECT_FALSE(LevelData::GetLevelData<HangmanLevel>(ELevelType::Hangman, 9));
    const auto all = LevelData::GetAllLevelData(ELevelType::Hangman);
    std::vector<std::int32_t> ids;
    // The ids are taken from the loaded records, so this shows which files were read: levels 1 and
    // 2, without the unreadable third.
    LevelData::ParseAssetsIds(all, ids);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(LevelData::GetAllLevelData(ELevelType::COUNT).empty());
}

TEST_F(LevelCatalogueTest, GuestLevelsAreTheSixWelcomingLevelsInOrder) {
    const auto& levels = TutorialData::Levels();
    // The order is part of the contract, because a guest's progress is a position in this list
    // counted from 0: progress 4 is Hangman 6, and progress 5 is ReadAlone 7.
    const std::vector<LevelData> expected = {{ELevelType::AlphabeticPrinciple, 3},
                                             {ELevelType::Decodage, 6},
                                             {ELevelType::Paint, 1},
                                             {ELevelType::Memory, 6},
                                             {ELevelType::Hangman, 6},
                                             {ELevelType::ReadAlone, 7}};
    EXPECT_EQ(std::vector<LevelData>(levels.begin(), levels.end()), expected);
}

// The phoneme score of "ch" in a group whose levels 1 and 2 train it and level 3 does not.
// The dashboard showing one child's progress record.
class FakeDashboard final : public IDashboardProfile {
public:
    explicit FakeDashboard(QuillaneAPI::APIProfile profile) : _profile(std::move(profile)) {}
    // Hands out a copy of the same record at each call. The case without a dashboard is tested by
    // installing nullptr instead.
    std::optional<QuillaneAPI::APIProfile> CurrentProfileProgress() const override { return _profile; }

private:
    QuillaneAPI::APIProfile _profile;
};

class PhonemeScoreTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // Type 2 is Hangman. Group 0 is left empty on purpose, so that a child in it has no level
        // training any phoneme.
        Write("GameData/PhonemesGroupsList.json", R"({"m_items": [{"m_index": 0, "m_levels": []},
            {"m_index": 1, "m_levels": [{"m_levelType": 2, "m_levelIndex": 1}, {"m_levelType": 2, "m_levelIndex": 2},
                                        {"m_levelType": 2, "m_levelIndex": 3}]}]})");
        Write("GameData/Hangman/Han_0001.json", R"({"m_phonemes": ["ch", "s"]})");
        Write("GameData/Hangman/Han_0002.json", R"({"m_phonemes": ["ch"]})");
        Write("GameData/Hangman/Han_0003.json", R"({"m_phonemes": ["v"]})");
    }
    void TearDown() override {
        // The dashboard is installed globally, so it is removed here to keep this child's scores
        // out of later tests.
        Installed<IDashboardProfile>::Install(nullptr);
        ProgressionFixture::TearDown();
    }
    // Replaces the installed dashboard with one whose scores all belong to Hangman levels, so a
    // test can call it several times. A level left out of the list counts as never played.
    void Scores(std::int32_t group, std::vector<std::pair<std::int32_t, float>> scores) {
        QuillaneAPI::APIProfile profile;
        profile.currentPhonemesGroup = group;
        for (auto [index, score] : scores)
            profile.levels.push_back({2, index, score, ""});
        Installed<IDashboardProfile>::Install(std::make_shared<FakeDashboard>(profile));
    }
};

TEST_F(PhonemeScoreTest, AveragesAreShownInThreeBands) {
    struct Case {
        float first, second, expected;
    };
    // The average of levels 1 and 2 is lowered to a fixed value below 0.7: 0.69 shows as 0.5, and
    // 0.4 with 0.5, averaging 0.45, shows as 0.2. From 0.7 on, the averages tried come back
    // unchanged; 0.9 with 0.5 lands exactly on that edge.
    for (const Case& c : std::initializer_list<Case>{{0.5f, 0.5f, 0.5f},
                                                     {0.69f, 0.69f, 0.5f},
                                                     {0.7f, 0.7f, 0.7f},
                                                     {0.9f, 0.5f, 0.7f},
                                                     {0.4f, 0.5f, 0.2f},
                                                     {1.0f, 1.0f, 1.0f}}) {
        // Level 3 does not train "ch", so its zero must stay out of the average. Counted in, the
        // last row would give 2 / 3 and drop to 0.5 instead of 1.
        Scores(1, {{1, c.first}, {2, c.second}, {3, 0.0f}});
        EXPECT_FLOAT_EQ(LevelHelper::GetPhonemeScore("ch"), c.expected) << c.first << " " << c.second;
    }
}

TEST_F(PhonemeScoreTest, UnplayedLevelsCountAndMissingOnesGiveOne) {
    Scores(1, {{1, 0.8f}}); // level 2 trains "ch" but was never played: average 0.4
    EXPECT_FLOAT_EQ(LevelHelper::GetPhonemeScore("ch"), 0.2f);
    Scores(1, {});
    EXPECT_FLOAT_EQ(LevelHelper::GetPhonemeScore("ch"), 0.0f);
    // No level of the group trains "z", and a phoneme without levels gets the full score, not
    // zero.
    EXPECT_FLOAT_EQ(LevelHelper::GetPhonemeScore("z"), 1.0f);
    Scores(7, {{1, 0.9f}, {2, 0.9f}}); // a group past the end is the last one
    EXPECT_FLOAT_EQ(LevelHelper::GetPhonemeScore("ch"), 0.9f);
    // Group 0 has no levels, so the 0.9 of level 1 is not used and the answer is again the full
    // score.
    Scores(0, {{1, 0.9f}});
    EXPECT_FLOAT_EQ(LevelHelper::GetPhonemeScore("ch"), 1.0f);
    Installed<IDashboardProfile>::Install(nullptr); // no dashboard
    EXPECT_FLOAT_EQ(LevelHelper::GetPhonemeScore("ch"), 1.0f);
}

} // namespace
} // namespace Quillane
