#include "platform/gui/TextLayout.h"
#include "FixedMeasurer.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

// The text of each line, joined from its pieces (lines told apart by their y).
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    float y = -1;
    for (auto& piece : layout.pieces()) {
        // The first piece opens a line whatever its y. After that a change of y means a new line,
        // which holds while the pieces of a line share one size; a bigger run on the same line can
        // have another y.
        if (lines.empty() || piece.y != y) lines.emplace_back();
        y = piece.y;
        lines.back() += piece.text;
    }
    return lines;
}

struct WrapCase {
    std::string name;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

class TextWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksLines) {
    FixedMeasurer measurer;
    TextLayoutSettings settings;
    settings.fontSize = 10;
    // A width of 0 turns wrapping off, as the NoWidthNoWrap case shows.
    settings.width = GetParam().width;
    auto layout = TextLayout::Build(GetParam().text, settings, measurer);
    EXPECT_EQ(Lines(layout), GetParam().lines);
}

// At 10 per character, "le chat" is 70 and just fits in 70; the space at a break is dropped. A
// word wider than the box is cut where it fills up: 19 letters at 5 per line give 5, 5, 5 and 4.
// "tu viens" would fit in 80, but that would leave the question mark alone, so the break moves
// before "viens". Counted in bytes, "élève" would be 70 wide and overflow its 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrap,
    testing::Values(WrapCase{"Fits", "le chat", 100, {"le chat"}},
                    WrapCase{"BreaksAtSpace", "le chat dort", 70, {"le chat", "dort"}},
                    WrapCase{"ExactWidthFits", "le chat", 70, {"le chat"}},
                    WrapCase{"Newline", "un\ndeux", 100, {"un", "deux"}},
                    WrapCase{"LongWordCut", "anticonstitutionnel", 50, {"antic", "onsti", "tutio", "nnel"}},
                    WrapCase{"AccentsCountAsOneCharacter", "élève à l'été", 60, {"élève", "à", "l'été"}},
                    // A French question mark stays with its word, and so does a guillemet.
                    WrapCase{"QuestionMarkStays", "tu viens ?", 80, {"tu", "viens ?"}},
                    WrapCase{"GuillemetsStay", "il dit « oui »", 80, {"il dit", "« oui »"}},
                    WrapCase{"RichTagsDoNotTakeRoom", "<b>le</b> <color=red>chat</color>", 75, {"le chat"}},
                    WrapCase{"NoWidthNoWrap", "le chat dort", 0, {"le chat dort"}}),
    [](const auto& info) { return info.param.name; });

struct AlignCase {
    TextAnchor anchor;
    float x;
    float y;
};

class TextAlign : public testing::TestWithParam<AlignCase> {};

TEST_P(TextAlign, PlacesTheLineInTheBox) {
    FixedMeasurer measurer;
    TextLayoutSettings settings;
    settings.fontSize = 10;
    settings.width = 100;
    settings.height = 50;
    settings.alignment = GetParam().anchor;
    auto layout = TextLayout::Build("abcd", settings, measurer); // 40 wide, 12.5 high
    ASSERT_EQ(layout.pieces().size(), 1u);
    EXPECT_FLOAT_EQ(layout.pieces()[0].x, GetParam().x);
    EXPECT_FLOAT_EQ(layout.pieces()[0].y, GetParam().y);
}

// The box leaves 100 - 40 = 60 free across and 50 - 12.5 = 37.5 down. Center and middle take half
// of that, 30 and 18.75; right and lower take all of it.
INSTANTIATE_TEST_SUITE_P(Anchors, TextAlign,
                         testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0},
                                         AlignCase{TextAnchor::UpperCenter, 30, 0},
                                         AlignCase{TextAnchor::UpperRight, 60, 0},
                                         AlignCase{TextAnchor::MiddleLeft, 0, 18.75f},
                                         AlignCase{TextAnchor::MiddleCenter, 30, 18.75f},
                                         AlignCase{TextAnchor::LowerRight, 60, 37.5f}));

TEST(TextLayout, BiggerRunRaisesTheLineAndSharesTheBaseline) {
    FixedMeasurer measurer;
    TextLayoutSettings settings;
    settings.fontSize = 10;
    auto layout = TextLayout::Build("a<size=20>B</size>\nc", settings, measurer);
    ASSERT_EQ(layout.pieces().size(), 3u);
    auto& small = layout.pieces()[0];
    auto& big = layout.pieces()[1];
    // Both pieces stand on one baseline, so the small one starts lower than the top of the line.
    EXPECT_FLOAT_EQ(small.y + small.baseline, big.y + big.baseline);
    EXPECT_FLOAT_EQ(layout.pieces()[2].y, 25); // the first line is as high as its biggest run
    EXPECT_FLOAT_EQ(layout.contentHeight(), 25 + 12.5f);
    // One character at size 10 and one at size 20 make 10 + 20 = 30, wider than the second line.
    EXPECT_FLOAT_EQ(layout.contentWidth(), 30);
    EXPECT_EQ(layout.lineCount(), 2);
}

TEST(TextLayout, LinkFoundUnderItsWordsOnly) {
    FixedMeasurer measurer;
    TextLayoutSettings settings;
    settings.fontSize = 10;
    auto layout = TextLayout::Build("voir <link=page2>la suite</link>", settings, measurer);
    // "voir " takes five characters, so the link starts at x 50. The point at 60 is inside it, 20
    // is over the plain word, and y 30 is below the only line, which ends at 12.5. A miss gives an
    // empty id.
    EXPECT_EQ(layout.LinkAt({60, 5}), "page2");
    EXPECT_EQ(layout.LinkAt({20, 5}), "");
    EXPECT_EQ(layout.LinkAt({60, 30}), "");
}

TEST(TextLayout, PlainModeShowsTagsAsText) {
    FixedMeasurer measurer;
    TextLayoutSettings settings;
    settings.richText = false;
    auto layout = TextLayout::Build("<b>x</b>", settings, measurer);
    EXPECT_EQ(Lines(layout), std::vector<std::string>{"<b>x</b>"});
}

TEST(TextLayout, LineSpacingScalesLineHeight) {
    FixedMeasurer measurer;
    TextLayoutSettings settings;
    settings.fontSize = 10;
    settings.lineSpacing = 2;
    auto layout = TextLayout::Build("a\nb", settings, measurer);
    // The second line starts one spaced line down: 12.5 x 2 = 25.
    EXPECT_FLOAT_EQ(layout.pieces()[1].y, 25);
}

} // namespace
} // namespace Quillane
