// The shipped alphabetic principle content: every level of the index loads and can be played (each
// step's sound exists, its grapheme is in lower case, its pool holds at least two other graphemes), and
// the scene's layout and animation exist in the built tree, with more looks than flowers.

#include "../ContentCheck.h"

#include "games/alphabet/AlphabeticPrincipleLayout.h"
#include "games/framework/GraphemeCase.h"
#include "platform/anim/AnimResources.h"
#include "platform/anim/AnimatorController.h"
#include "progression/AlphabeticPrincipleData.h"

#include <set>

namespace Quillane {
namespace {

using AlphabetContentTest = BuiltContentCheck;

TEST_F(AlphabetContentTest, EveryLevelHasTwoToFourStepsWithTheirSoundAndEnoughDecoys) {
    const auto [found, ids] = LevelData::GetLevelIndexes(ELevelType::AlphabeticPrinciple);
    ASSERT_TRUE(found);
    ASSERT_GE(ids.size(), 12u);
    for (std::int32_t id : ids) {
        const auto level =
            LevelData::GetLevelData<AlphabeticPrincipleData>(ELevelType::AlphabeticPrinciple, id);
        ASSERT_TRUE(level) << id;
        const std::string at = level->AssetName();
        EXPECT_FALSE(level->m_phonemes.empty()) << at;
        EXPECT_FALSE(level->MenuDisplayName().empty()) << at;
        EXPECT_GE(level->Steps.size(), 2u) << at;
        EXPECT_LE(level->Steps.size(), 4u) << at;
        for (const auto& step : level->Steps) {
            EXPECT_TRUE(ContentExists(step.Sound, {".wav"})) << at << " " << step.Sound;
            EXPECT_EQ(step.DisplayName, ToLowerCase(step.DisplayName)) << at;
            std::set<std::string> decoys;
            for (const auto& list : step.WordsLists)
                for (const std::string& word : list.Words)
                    if (word != step.DisplayName) decoys.insert(word);
            EXPECT_GE(decoys.size(), 2u) << at << " " << step.DisplayName;
        }
    }
}

TEST_F(AlphabetContentTest, TheSceneNamesOnlyWhatExists) {
    const auto layout = Resources::Load<AlphabeticPrincipleLayout>(AlphabeticPrincipleLayout::PATH);
    ASSERT_TRUE(layout);
    for (const std::string& picture : layout->Pictures())
        EXPECT_TRUE(ContentExists(picture, {".svg", ".png"})) << picture;
    EXPECT_GE(layout->flowers.looks.size(), layout->flowers.places.size() + 1)
        << "a new look for every flower";
    EXPECT_TRUE(ContentExists(layout->instruction, {".wav"}));
    AnimResources::RegisterLoaders();
    EXPECT_TRUE(Resources::Load<AnimatorController>(layout->flowers.animator));
}

} // namespace
} // namespace Quillane
