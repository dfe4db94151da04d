/*
 * Checks how text is cut into runs that one font can draw, and how UTF-8 is decoded and encoded
 * underneath. Splitting is tested against an invented set of fonts, so no font files are needed
 * and each expected run follows from simple ranges. Decoding walks a string until its end, which
 * also shows that malformed bytes are stepped over.
 */
#include <gtest/gtest.h>

#include "platform/render/TextRuns.h"

using namespace Quillane;

namespace Quillane {
// GoogleTest finds this through the namespace of its argument, so it has to live beside TextRun;
// in the unnamed namespace below it would not be found.
void PrintTo(const TextRun& run, std::ostream* os) {
    *os << "{\"" << run.text << "\", " << run.font << "}";
}
} // namespace Quillane

namespace {

// Font 0 draws Latin letters but no Œ, font 1 (the fallback) everything below the symbol blocks,
// font 2 is the emoji font and also draws ☀ (U+2600).
bool FakeFontHas(int font, char32_t c) {
    // Œ and the range from 0x2000 to 0x22FF are left to font 1 alone, and from 0x2300 on only font
    // 2 answers. Where fonts 0 and 1 both have a character, the lower index is expected to win.
    switch (font) {
    case 0:
        return c < 0x2000 && c != U'Œ';
    case 1:
        return c < 0x2300;
    default:
        return c >= 0x2300;
    }
}

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<TextRun> runs;
};

class Split : public testing::TestWithParam<SplitCase> {};

TEST_P(Split, GivesOneRunPerFont) {
    // Three fonts are offered, the one with index 2 being for emoji.
    EXPECT_EQ(TextRuns::Split(GetParam().text, 3, 2, FakeFontHas), GetParam().runs);
}

TEST(TextRuns, PictographsStayInTheTextFontWithoutAnEmojiFont) {
    // The index -1 means there is no emoji font. Neither of the two fonts has the fox, and such a
    // character stays with font 0 instead of being dropped.
    EXPECT_EQ(TextRuns::Split("a🦊", 2, -1, FakeFontHas), (std::vector<TextRun>{{"a🦊", 0}}));
}

// The joiner inside the family emoji is U+200D, which the emoji font here does not claim to have,
// yet it must not break the run. Skin tones and the two halves of a flag likewise stay with their
// neighbours.
INSTANTIATE_TEST_SUITE_P(
    Cases, Split,
    testing::Values(SplitCase{"Empty", "", {}},
                    SplitCase{"FrenchText", "élève à l'école", {{"élève à l'école", 0}}},
                    SplitCase{"LetterTheFontLacks", "ŒUF", {{"Œ", 1}, {"UF", 0}}},
                    SplitCase{"EmojiAfterWord", "renard 🦊", {{"renard ", 0}, {"🦊", 2}}},
                    SplitCase{"EmojiBetweenWords", "la 🌙 brille", {{"la ", 0}, {"🌙", 2}, {" brille", 0}}},
                    SplitCase{"ZwjSequenceStaysWhole", "👩‍👧!", {{"👩‍👧", 2}, {"!", 0}}},
                    SplitCase{"VariationSelectorFollowsItsSymbol", "☀️x", {{"☀️", 2}, {"x", 0}}},
                    SplitCase{"SkinToneModifier", "👋🏽", {{"👋🏽", 2}}},
                    SplitCase{"FlagPair", "🇫🇷", {{"🇫🇷", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string codepoints;
};

class Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, ReadsCodepointsAndReplacesMalformedBytes) {
    std::u32string out;
    const std::string& s = GetParam().bytes;
    // This ends only because Next always moves forward, even on a byte it cannot decode.
    for (std::size_t pos = 0; pos < s.size();)
        out += TextRuns::Next(s, pos);
    EXPECT_EQ(out, GetParam().codepoints);
}

// A bad sequence gives one replacement character as a whole: the three surrogate bytes yield one,
// not three. A valid byte that interrupts a sequence is kept, so the bracket after 0xC3 still
// appears.
INSTANTIATE_TEST_SUITE_P(Cases, Decode,
                         testing::Values(DecodeCase{"Ascii", "ab", U"ab"}, DecodeCase{"TwoBytes", "é", U"é"},
                                         DecodeCase{"ThreeBytes", "€", U"€"},
                                         DecodeCase{"FourBytes", "🦊", U"🦊"},
                                         DecodeCase{"TruncatedAtEnd", "a\xC3", U"a\uFFFD"},
                                         DecodeCase{"BadContinuation", "\xC3(", U"\uFFFD("},
                                         DecodeCase{"StrayContinuation", "\x80z", U"\uFFFDz"},
                                         DecodeCase{"Overlong", "\xC0\xAF", U"\uFFFD"},
                                         DecodeCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextRuns, AppendEncodesWhatNextDecodes) {
    // One character for each encoded length from one to four bytes, plus the highest code point
    // there is.
    for (char32_t c : {U'a', U'é', U'€', U'🦊', char32_t{0x10FFFF}}) {
        std::string s;
        TextRuns::Append(s, c);
        std::size_t pos = 0;
        EXPECT_EQ(TextRuns::Next(s, pos), c);
        EXPECT_EQ(pos, s.size());
    }
}

} // namespace
