// The shipped letters: ids from 1 without a gap, each stroke with two anchors or more and a traceable
// length, the layout's pictures in the built tree.

#include "../ContentCheck.h"

#include "games/tracing/WritingLettersLayout.h"
#include "platform/render/VertexPath.h"
#include "progression/WritingLettersData.h"

namespace Quillane {
namespace {

using TracingContentTest = BuiltContentCheck;

TEST_F(TracingContentTest, EveryLetterFromOneHasTraceableStrokes) {
    const auto [found, ids] = LevelData::GetLevelIndexes(ELevelType::WritingLetters);
    ASSERT_TRUE(found);
    ASSERT_GE(ids.size(), 12u);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], static_cast<std::int32_t>(i + 1)) << "the letter of level N is entry N - 1";
        const auto letter = LevelData::GetLevelData<WritingLettersData>(ELevelType::WritingLetters, ids[i]);
        ASSERT_TRUE(letter) << ids[i];
        EXPECT_FALSE(letter->DisplayName.empty());
        ASSERT_FALSE(letter->Paths.empty()) << letter->AssetName();
        EXPECT_FALSE(letter->Paths[0].InputNeedsRelease) << "the first stroke never waits";
        for (const LetterPath& stroke : letter->Paths) {
            ASSERT_GE(stroke.Segments.size(), 2u) << letter->AssetName();
            std::vector<VertexPath::Anchor> anchors;
            for (const Segment& s : stroke.Segments)
                anchors.push_back({{s.P0.x, s.P0.y}, {s.P1.x, s.P1.y}, {s.P2.x, s.P2.y}});
            EXPECT_GT(VertexPath::FromAnchors(anchors, stroke.IsClosed).length(), 10) << letter->AssetName();
        }
    }
}

TEST_F(TracingContentTest, TheLayoutAndItsPicturesExist) {
    const auto layout = Resources::Load<WritingLettersLayout>(WritingLettersLayout::PATH);
    ASSERT_TRUE(layout);
    for (const std::string& picture : layout->Pictures())
        EXPECT_TRUE(ContentExists(picture, {".svg"})) << picture;
    EXPECT_FALSE(layout->tools.inks.empty());
}

} // namespace
} // namespace Quillane
