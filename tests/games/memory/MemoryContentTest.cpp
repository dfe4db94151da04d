// The shipped memory content: every level of the index loads and can be played (its answers grouped by
// three writings of a grapheme), and the scene's layout, animation and clips exist in the built tree.

#include "games/memory/MemoryLayout.h"
#include "platform/anim/AnimResources.h"
#include "platform/anim/AnimatorController.h"
#include "platform/io/Resources.h"
#include "progression/LevelData.h"
#include "progression/MemoryData.h"

#include "../ContentCheck.h"

#include <map>
#include <set>

namespace Quillane {
namespace {

using MemoryContentTest = BuiltContentCheck;

// Groups each level's answers by text and requires three different types for each text, so a
// grapheme that lacks one of its writings is reported with its level and text.
TEST_F(MemoryContentTest, EveryLevelOffersThreePairsOfOneGraphemeInEachWriting) {
    const auto [found, ids] = LevelData::GetLevelIndexes(ELevelType::Memory);
    ASSERT_TRUE(found);
    ASSERT_GE(ids.size(), 12u);
    for (std::int32_t id : ids) {
        const auto level = LevelData::GetLevelData<MemoryData>(ELevelType::Memory, id);
        // Stops the test here because the level is dereferenced below; the id is printed as there
        // is no asset name yet.
        ASSERT_TRUE(level) << id;
        const std::string at = level->AssetName();
        EXPECT_FALSE(level->DisplayName.empty()) << at;
        EXPECT_FALSE(level->m_phonemes.empty()) << at;
        EXPECT_GE(level->Answers.size(), 3u) << at << ": a round of three pairs needs three answers";
        std::map<std::string, std::set<EAnswerType>> writings;
        std::set<std::pair<std::string, EAnswerType>> seen;
        for (const AnswerData& answer : level->Answers) {
            EXPECT_FALSE(answer.Text.empty()) << at;
            // Duplicates need their own check: the set of types would absorb a repeated answer and
            // still count three.
            EXPECT_TRUE(seen.insert({answer.Text, answer.Type}).second) << at << " twice: " << answer.Text;
            writings[answer.Text].insert(answer.Type);
        }
        for (const auto& [text, types] : writings)
            EXPECT_EQ(types.size(), 3u) << at << " " << text;
    }
}

TEST_F(MemoryContentTest, TheSceneNamesOnlyWhatExists) {
    const auto layout = Resources::Load<MemoryLayout>(MemoryLayout::PATH);
    ASSERT_TRUE(layout);
    for (const std::string& picture : layout->Pictures())
        EXPECT_TRUE(ContentExists(picture, {".svg", ".png"})) << picture;
    // These pictures are named here directly, in addition to the ones the layout lists.
    for (const char* bite : {"UI/Memory/card_front_bite1", "UI/Memory/card_front_bite2"})
        EXPECT_TRUE(ContentExists(bite, {".svg"})) << bite;
    // The loaders must be registered before an animator controller can be loaded as a resource.
    AnimResources::RegisterLoaders();
    const auto controller = Resources::Load<AnimatorController>(layout->panel.frontAnimator);
    ASSERT_TRUE(controller);
    EXPECT_TRUE(ContentExists("GameSounds/Avatar/Memory/consigne_memory", {".wav"}));
    // Printed and handwritten text need two distinct fonts to be told apart.
    EXPECT_NE(layout->printFont, layout->handFont);
}

} // namespace
} // namespace Quillane
