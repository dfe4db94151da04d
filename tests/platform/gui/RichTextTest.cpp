/*
 * Checks how markup is cut into runs, stretches of text that share one style. Table cases go
 * through RichText::Parse and are compared run by run on text, bold, link and size. A second table
 * wraps a color value in a tag and reads its channels back from the first run. The last tests
 * cover nested colors and Strip, which gives the text without the tags it understands.
 */
#include "platform/gui/RichText.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

struct ExpectedRun {
    std::string text;
    bool bold;
    std::string link;
    // The test reads an unset size as 0 through value_or, so no size and a size of 0 look the same
    // here.
    float size; // 0 = unset
};

struct ParseCase {
    std::string name;
    std::string markup;
    std::vector<ExpectedRun> runs;
};

class RichTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, YieldsRuns) {
    auto runs = RichText::Parse(GetParam().markup);
    auto& expected = GetParam().runs;
    // Stops here on a mismatch, since the loop indexes expected by the number of runs found.
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].text, expected[i].text);
        EXPECT_EQ(runs[i].style.bold, expected[i].bold);
        EXPECT_EQ(runs[i].style.linkId, expected[i].link);
        EXPECT_EQ(runs[i].style.size.value_or(0), expected[i].size);
    }
}

// A closing tag ends its own style and leaves the others open: in ClosedOutOfOrder, x is bold at
// 30, then y is still 30 but no longer bold. A tag with an unknown name, a bad value or no opening
// partner stays in the text and starts no new run. Tags around nothing give no run at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    testing::Values(
        ParseCase{"Plain", "Bonjour à toi", {{"Bonjour à toi", false, "", 0}}},
        ParseCase{"Bold",
                  "le <b>chat</b> dort",
                  {{"le ", false, "", 0}, {"chat", true, "", 0}, {" dort", false, "", 0}}},
        ParseCase{"Nested",
                  "<size=20>a<b>b<link=w1>c</link></b>d</size>e",
                  {{"a", false, "", 20},
                   {"b", true, "", 20},
                   {"c", true, "w1", 20},
                   {"d", false, "", 20},
                   {"e", false, "", 0}}},
        ParseCase{
            "ClosedOutOfOrder", "<b><size=30>x</b>y</size>", {{"x", true, "", 30}, {"y", false, "", 30}}},
        ParseCase{"UnknownTagKeptAsText", "<mute>es</mute>", {{"<mute>es</mute>", false, "", 0}}},
        ParseCase{"UnclosedTagLastsToEnd", "<b>toujours", {{"toujours", true, "", 0}}},
        ParseCase{"StrayClosingKept", "fin</b>", {{"fin</b>", false, "", 0}}},
        ParseCase{"BadValueKept", "<size=abc>x", {{"<size=abc>x", false, "", 0}}},
        ParseCase{"BadColorKept", "<color=#12>x", {{"<color=#12>x", false, "", 0}}},
        ParseCase{"LoneAngleBracket", "a < b <b>c</b>", {{"a < b ", false, "", 0}, {"c", true, "", 0}}},
        ParseCase{"NoClosingBracket", "a <b", {{"a <b", false, "", 0}}},
        ParseCase{"UppercaseTag", "<B>x</B>", {{"x", true, "", 0}}},
        ParseCase{"EmptyTagContent", "<b></b>", {}}),
    [](const auto& info) { return info.param.name; });

struct ColorCase {
    std::string value;
    Color expected;
};

class RichTextColor : public testing::TestWithParam<ColorCase> {};

TEST_P(RichTextColor, Parses) {
    // The trailing y makes a second run, which shows that the closing tag takes the color away
    // again.
    auto runs = RichText::Parse("<color=" + GetParam().value + ">x</color>y");
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_TRUE(runs[0].style.color.has_value());
    auto c = *runs[0].style.color;
    auto e = GetParam().expected;
    // The tolerance is about half of one 8-bit step (1/255 is about 0.0039), so grey may be
    // 128/255 while the table says 0.502.
    EXPECT_NEAR(c.r, e.r, 0.002f);
    EXPECT_NEAR(c.g, e.g, 0.002f);
    EXPECT_NEAR(c.b, e.b, 0.002f);
    EXPECT_NEAR(c.a, e.a, 0.002f);
    EXPECT_FALSE(runs[1].style.color.has_value());
}

// Three digits are doubled, so #00F reads as 0000FF. Eight digits end with alpha: 80 is 128, hence
// 128/255. Without alpha the color is opaque. Names may be quoted and may start with a capital.
INSTANTIATE_TEST_SUITE_P(Values, RichTextColor,
                         testing::Values(ColorCase{"#FF0000", {1, 0, 0, 1}},
                                         ColorCase{"#00ff0080", {0, 1, 0, 128.f / 255}},
                                         ColorCase{"#00F", {0, 0, 1, 1}}, ColorCase{"red", {1, 0, 0, 1}},
                                         ColorCase{"\"grey\"", {0.502f, 0.502f, 0.502f, 1}},
                                         ColorCase{"Blue", {0, 0, 1, 1}}));

TEST(RichText, InnerColorWinsAndOuterComesBack) {
    // Closing blue must bring red back for c, so the parser has to remember the outer color and
    // not just clear it.
    auto runs = RichText::Parse("<color=red>a<color=blue>b</color>c</color>");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].style.color->r, 1);
    EXPECT_EQ(runs[1].style.color->b, 1);
    EXPECT_EQ(runs[2].style.color->r, 1);
}

TEST(RichText, StripKeepsUnknownTagsAndAccents) {
    EXPECT_EQ(RichText::Strip("<b>Élève</b> <i>«\u00a0oui\u00a0»</i> <x>"), "Élève «\u00a0oui\u00a0» <x>");
}

} // namespace
} // namespace Quillane
