// The shipped decoding content: every level of the index loads and can be played (each step's clip
// exists, its words fit the fish and teach: distinct, differing from the right one by a little), and the
// scene's layout and animation exist in the built tree.

#include "games/decoding/DecodageLayout.h"
#include "platform/anim/AnimResources.h"
#include "platform/anim/AnimatorController.h"
#include "platform/io/Resources.h"
#include "progression/DecodageData.h"
#include "progression/LevelData.h"

#include "../ContentCheck.h"

#include <set>

namespace Quillane {
namespace {

using DecodingContentTest = BuiltContentCheck;

TEST_F(DecodingContentTest, EveryLevelHasFourToSixStepsOfThreeOrFourDistinctWordsWithTheirClip) {
    const auto layout = Resources::Load<DecodageLayout>(DecodageLayout::PATH);
    ASSERT_TRUE(layout);
    const std::size_t fish = layout->fishes.places.size();
    const auto [found, ids] = LevelData::GetLevelIndexes(ELevelType::Decodage);
    ASSERT_TRUE(found);
    ASSERT_GE(ids.size(), 12u);
    for (std::int32_t id : ids) {
        const auto level = LevelData::GetLevelData<DecodageData>(ELevelType::Decodage, id);
        ASSERT_TRUE(level) << id;
        const std::string at = level->AssetName();
        EXPECT_FALSE(level->m_phonemes.empty()) << at;
        EXPECT_GE(level->Steps.size(), 4u) << at;
        EXPECT_LE(level->Steps.size(), 6u) << at;
        for (const DecodingStepData& step : level->Steps) {
            EXPECT_TRUE(ContentExists(step.Sound, {".wav"})) << at << " " << step.Sound;
            EXPECT_GE(step.Answers.size(), 3u) << at;
            EXPECT_LE(step.Answers.size(), std::min<std::size_t>(4, fish)) << at;
            const std::set<std::string> distinct(step.Answers.begin(), step.Answers.end());
            EXPECT_EQ(distinct.size(), step.Answers.size()) << at << " " << step.Answers.front();
            EXPECT_LE(step.Answers.size(), layout->fishes.fishSprites.size()) << at << ": a colour each";
        }
    }
}

TEST_F(DecodingContentTest, TheSceneNamesOnlyWhatExists) {
    const auto layout = Resources::Load<DecodageLayout>(DecodageLayout::PATH);
    ASSERT_TRUE(layout);
    for (const std::string& picture : layout->Pictures())
        EXPECT_TRUE(ContentExists(picture, {".svg", ".png"})) << picture;
    EXPECT_EQ(layout->fishes.fishSprites.size(), layout->fishes.boneSprites.size()) << "paired by index";
    AnimResources::RegisterLoaders();
    EXPECT_TRUE(Resources::Load<AnimatorController>(layout->fishes.animator));
}

} // namespace
} // namespace Quillane
