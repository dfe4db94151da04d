// The shipped drawing levels: ids from 1 without a gap, Pai_0001 among them, each with its spoken
// instruction built; the Christmas level's picture; the layout's pictures and shutter sound in the built
// tree.

#include "../ContentCheck.h"

#include "games/paint/PaintLayout.h"
#include "progression/PaintData.h"

namespace Quillane {
namespace {

using PaintContentTest = BuiltContentCheck;

TEST_F(PaintContentTest, EveryLevelSpeaksItsInstruction) {
    const auto [found, ids] = LevelData::GetLevelIndexes(ELevelType::Paint);
    ASSERT_TRUE(found);
    ASSERT_GE(ids.size(), 8u);
    int christmas = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], static_cast<std::int32_t>(i + 1));
        const auto level = LevelData::GetLevelData<PaintData>(ELevelType::Paint, ids[i]);
        ASSERT_TRUE(level) << ids[i];
        EXPECT_FALSE(level->m_displayName.empty()) << level->AssetName();
        EXPECT_TRUE(ContentExists(level->m_instructions, {".wav"})) << level->AssetName();
        if (!level->IsChristmas()) continue;
        ++christmas;
        EXPECT_TRUE(ContentExists(level->_background, {".svg"})) << level->AssetName();
        EXPECT_GE(level->_offset, 0) << level->AssetName();
    }
    EXPECT_EQ(christmas, 1);
}

TEST_F(PaintContentTest, TheLayoutAndItsPicturesExist) {
    const auto layout = Resources::Load<PaintLayout>(PaintLayout::PATH);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->tools.tools.size(), 4u) << "big brush, little brush, pencil, eraser";
    for (const std::string& picture : layout->Pictures())
        EXPECT_TRUE(ContentExists(picture, {".svg"})) << picture;
    EXPECT_TRUE(ContentExists(layout->buttons.shutter, {".wav"})) << "the snapshot's shutter sound";
}

} // namespace
} // namespace Quillane
