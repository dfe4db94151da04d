#include "ProgressionFixture.h"

#include "progression/PhonemesGroupsList.h"

#include <vector>

namespace Quillane {
namespace {

using Levels = std::vector<std::pair<int, int>>;

Levels Of(const PhonemesGroup& group) {
    Levels levels;
    for (const auto& level : group.m_levels)
        levels.emplace_back(level.m_levelType, level.m_levelIndex);
    return levels;
}

// A small content: dictation levels 1 ("ou", "b") and 2 ("s"), memory level 3 ("OU"), letter tracing
// levels 4 ("É") and 5 ("t"), a decoding record without phonemes.
class PhonemesGroupTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Write("GameData/Hangman/Han_0001.json", R"({"m_phonemes": ["ou", "b"]})");
        Write("GameData/Hangman/Han_0002.json", R"({"m_phonemes": ["s"]})");
        Write("GameData/Memory/Mem_0003.json", R"({"m_phonemes": ["OU"]})");
        Write("GameData/WritingLetters/Wri_0004.json", R"({"m_phonemes": ["É"]})");
        Write("GameData/WritingLetters/Wri_0005.json", R"({"m_phonemes": ["t"]})");
        Write("GameData/Decodage/Dec_0006.json", R"({})");
    }
    PhonemesGroup Group(std::vector<std::string> phonemes, Levels levels = {}) {
        PhonemesGroup group;
        group.m_phonemes = std::move(phonemes);
        for (auto [type, id] : levels)
            group.m_levels.push_back({type, id});
        return group;
    }
};

TEST_F(PhonemesGroupTest, AllLevelsAreFoundByPhonemeIgnoringCase) {
    PhonemesGroup group = Group({"ou", "é"}, {{2, 2}});
    group.RefreshAllLevels();
    // Types in their order (dictation 2, memory 3, tracing 7), files in theirs; the stale entry gone.
    EXPECT_EQ(Of(group), (Levels{{2, 1}, {3, 3}, {7, 4}}));
    EXPECT_TRUE(group.Trains("OU"));
    EXPECT_TRUE(group.Trains("É"));
    EXPECT_FALSE(group.Trains("o"));
}

TEST_F(PhonemesGroupTest, RebuildingTheTracingLevelsKeepsTheOthersInTheirOrder) {
    // Hand-ordered entries of other types, and a tracing level that no longer trains the group.
    PhonemesGroup group = Group({"t", "s"}, {{3, 9}, {7, 4}, {2, 2}, {2, 1}});
    group.RefreshWritingLetterLevels();
    EXPECT_EQ(Of(group), (Levels{{3, 9}, {2, 2}, {2, 1}, {7, 5}}));
}

TEST_F(PhonemesGroupTest, AGroupWithoutAMatchingLevelIsLeftWithNone) {
    PhonemesGroup group = Group({"gn"}, {{2, 1}});
    group.RefreshAllLevels();
    EXPECT_TRUE(group.m_levels.empty());
}

} // namespace
} // namespace Quillane
