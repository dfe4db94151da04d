/*
 * Checks text drawing by rendering short strings into textures and looking at their sizes and
 * pixels. The fixture pairs a font library, reading the test content folder, with a text renderer
 * built on it. Much is checked by comparison, such as accented against plain or bold against
 * regular, so the tests do not depend on exact glyph sizes. The rest covers fallback from one font
 * to another, colour emoji, line layout, the texture cache and odd input.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include "OffscreenRenderer.h"
#include "platform/core/LogCapture.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextRuns.h"

using namespace Quillane;
using Testing::PixelAt;

namespace {

class TextRendererTest : public testing::Test {
protected:
    FontLibrary fonts{QUILLANE_TEST_CONTENT_DIR};
    // Built from fonts, so it must stay declared after it: members are constructed in order of
    // declaration and destroyed in reverse.
    TextRenderer text{fonts};

    static TextStyle Style(std::string font = "Andika", int size = 32, bool bold = false) {
        TextStyle s;
        s.font = std::move(font);
        s.pixelSize = size;
        s.bold = bold;
        return s;
    }
};

int InkedPixels(const Texture& t) {
    int count = 0;
    // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 visits alpha
    // alone.
    for (std::size_t i = 3; i < t.pixels().size(); i += 4)
        count += t.pixels()[i] > 0;
    return count;
}

// Highest row with ink in columns [x0, x1).
int TopInkRow(const Texture& t, int x0, int x1) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = x0; x < x1; ++x)
            if (t.GetPixel(x, y).a > 0) return y;
    // Without any ink the result is one past the last row, which compares as lower than every real
    // row.
    return t.height();
}

// These characters take two or three bytes each in UTF-8, so the tests below step through them
// with TextRuns::Next and never index them by byte.
const std::string frenchLetters = "àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ«»’€";

TEST_F(TextRendererTest, AndikaHasEveryFrenchLetter) {
    TTF_Font* font = fonts.Get("Andika", 32, false);
    ASSERT_NE(font, nullptr);
    // The loop header has no step because Next moves pos past the character it returns.
    for (std::size_t pos = 0; pos < frenchLetters.size();) {
        const char32_t c = TextRuns::Next(frenchLetters, pos);
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << "U+" << std::hex << int(c);
    }
}

TEST_F(TextRendererTest, LettersEcolierLacksAreDrawnFromAndika) {
    TTF_Font* ecolier = fonts.Get("Ecolier", 32, false);
    ASSERT_NE(ecolier, nullptr);
    int lacking = 0;
    for (std::size_t pos = 0; pos < frenchLetters.size();) {
        std::string letter;
        const char32_t c = TextRuns::Next(frenchLetters, pos);
        TextRuns::Append(letter, c);
        if (TTF_GlyphIsProvided32(ecolier, c)) continue;
        ++lacking;
        const Texture t = text.Render(letter, Style("Ecolier"));
        ASSERT_TRUE(t) << letter;
        EXPECT_GT(InkedPixels(t), 0) << letter;
        // Having the width Andika measures for the letter is the sign that the glyph came from
        // Andika and not from a placeholder box in Ecolier.
        EXPECT_EQ(t.width(), text.Measure(letter, Style("Andika")).x) << letter;
    }
    // Without this the test would pass without checking anything if the font had every letter.
    EXPECT_GT(lacking, 0) << "Écolier is known to lack some letters (Œ, Æ, Ÿ)";
}

TEST_F(TextRendererTest, AccentsAreDrawnAboveTheLetter) {
    const Texture plain = text.Render("e", Style());
    const Texture accented = text.Render("é", Style());
    ASSERT_TRUE(plain);
    ASSERT_TRUE(accented);
    // Rows can be compared only if both textures share the same height and so the same baseline. A
    // smaller row number means higher up.
    EXPECT_EQ(plain.height(), accented.height());
    EXPECT_LT(TopInkRow(accented, 0, accented.width()), TopInkRow(plain, 0, plain.width()));
}

TEST_F(TextRendererTest, WidthGrowsWithTheText) {
    for (const char* family : {"Andika", "Ecolier"}) {
        float previous = 0;
        // Each string extends the one before it, so the width has to grow strictly, including at
        // the step where a second font joins for the emoji.
        for (const char* s : {"é", "él", "élè", "élève", "élève à l'école", "élève à l'école 🦊"}) {
            const Texture t = text.Render(s, Style(family));
            ASSERT_TRUE(t) << s;
            EXPECT_GT(t.width(), previous) << family << ": " << s;
            EXPECT_GT(InkedPixels(t), 0) << s;
            previous = static_cast<float>(t.width());
        }
    }
}

TEST_F(TextRendererTest, MeasureMatchesTheRenderedSize) {
    for (const TextStyle& style :
         {Style(), Style("Andika", 20, true), Style("Ecolier", 48), Style("Ecolier", 24, true)}) {
        // Layout code uses Measure without rendering, so the two must agree exactly, also across
        // line breaks and where the text changes font midway.
        for (const char* s : {"a", "Où est le hérisson ?", "deux\nlignes", "la 🌙 et le ☀", "🦊"}) {
            const Texture t = text.Render(s, style);
            const Vector2 size = text.Measure(s, style);
            EXPECT_EQ(size.x, t.width()) << style.font << " " << s;
            EXPECT_EQ(size.y, t.height()) << style.font << " " << s;
        }
    }
}

TEST_F(TextRendererTest, TextHasTheAskedColour) {
    TextStyle style = Style("Andika", 48);
    style.color = Color{1, 0, 0, 1};
    const Texture t = text.Render("H", style);
    bool solid = false;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const Color c = t.GetPixel(x, y);
            if (c.a > 0) {
                // Soft edges may lower alpha only. A colour mixed towards black or white at the
                // edge would fail here.
                EXPECT_TRUE(c.r > 0.99f && c.g < 0.01f && c.b < 0.01f) << x << "," << y;
            }
            solid = solid || c.a > 0.99f;
        }
    // Guards against an empty picture, for which the loop above would have nothing to check.
    EXPECT_TRUE(solid);
}

TEST_F(TextRendererTest, EmojiAreInColourAtTheTextSize) {
    // The emoji font comes from the system rather than from the test content, so its absence is
    // not a failure.
    if (fonts.Emoji() == nullptr) GTEST_SKIP() << "no colour emoji font installed";
    const TextStyle style = Style("Andika", 32);
    const Texture fox = text.Render("🦊", style);
    ASSERT_TRUE(fox);
    // Drawn at the 128 px strike, scaled to a 32 px em.
    EXPECT_LT(fox.height(), 64);
    EXPECT_GT(fox.width(), 24);
    bool coloured = false;
    for (int y = 0; y < fox.height() && !coloured; ++y)
        for (int x = 0; x < fox.width(); ++x) {
            const Color c = fox.GetPixel(x, y);
            coloured = coloured || (c.a > 0.9f && c.r - c.b > 0.3f); // the fox is orange, the text white
        }
    EXPECT_TRUE(coloured);
    // Straight alpha: edge pixels keep the glyph's colour rather than darkening towards black.
    const Texture moon = text.Render("🌙", Style("Andika", 64));
    float brightestEdge = 0;
    for (int y = 0; y < moon.height(); ++y)
        for (int x = 0; x < moon.width(); ++x) {
            const Color c = moon.GetPixel(x, y);
            // If colour were multiplied by alpha, red could not exceed 0.5 in pixels of alpha
            // below 0.5. Finding more than 0.8 there shows that the alpha is straight.
            if (c.a > 0.05f && c.a < 0.5f) brightestEdge = std::max(brightestEdge, c.r);
        }
    EXPECT_GT(brightestEdge, 0.8f);
}

TEST_F(TextRendererTest, BoldIsWiderThanRegular) {
    for (const char* family : {"Andika", "Ecolier"})
        EXPECT_GT(text.Measure("maman", Style(family, 32, true)).x,
                  text.Measure("maman", Style(family, 32)).x)
            << family;
}

TEST_F(TextRendererTest, LinesStackAndAlign) {
    TextStyle style = Style();
    const FontMetrics metrics = text.Metrics(style);
    const Vector2 one = text.Measure("mmmmmm", style);
    const Vector2 two = text.Measure("mmmmmm\ni", style);
    // The second line is much narrower, so the width is that of the first, and each further line
    // adds exactly lineSkip to the height.
    EXPECT_EQ(two.x, one.x);
    EXPECT_EQ(two.y, one.y + metrics.lineSkip);
    style.align = TextAlign::Right;
    const Texture right = text.Render("mmmmmm\ni", style);
    style.align = TextAlign::Left;
    const Texture left = text.Render("mmmmmm\ni", style);
    // Looks only at the bottom half line, which holds no ink of the first line, and returns the
    // width if nothing is found.
    auto firstInkColumnOfLastLine = [&](const Texture& t) {
        for (int x = 0; x < t.width(); ++x)
            for (int y = t.height() - metrics.lineSkip / 2; y < t.height(); ++y)
                if (t.GetPixel(x, y).a > 0) return x;
        return t.width();
    };
    // Left alignment puts the narrow letter near column 0 and right alignment near the far edge,
    // so the two must lie more than half a width apart.
    EXPECT_GT(firstInkColumnOfLastLine(right), firstInkColumnOfLastLine(left) + right.width() / 2);
}

TEST_F(TextRendererTest, EmptyTextHasNoTextureButALineHeight) {
    EXPECT_FALSE(text.Render("", Style()));
    const Vector2 size = text.Measure("", Style());
    EXPECT_EQ(size.x, 0);
    // An empty line still takes up the height of one line, so a layout does not collapse when its
    // text is empty.
    EXPECT_EQ(size.y, text.Metrics(Style()).ascent + text.Metrics(Style()).descent);
}

TEST_F(TextRendererTest, UnknownFontFallsBackToAndikaWithAWarning) {
    LogCapture log;
    const Texture t = text.Render("bonjour", Style("Comic Sans"));
    EXPECT_TRUE(t);
    EXPECT_EQ(t.width(), text.Render("bonjour", Style("Andika")).width());
    EXPECT_TRUE(log.Contains("Comic Sans"));
}

TEST_F(TextRendererTest, CacheReturnsTheSameTextureForTheSameTextAndStyle) {
    TextStyle style = Style();
    const Texture a = text.Render("chat", style);
    // Textures compare by the image they share, not by their pixels, so equality here means the
    // cached one was returned.
    EXPECT_EQ(text.Render("chat", style), a);
    style.color = Color::Red;
    EXPECT_NE(text.Render("chat", style), a);
    // With room for two entries, the third text pushes out the first. The handle in first keeps
    // the old image alive, so the new rendering must be a different one.
    TextRenderer small(fonts, 2);
    const Texture first = small.Render("un", style);
    small.Render("deux", style);
    small.Render("trois", style);
    EXPECT_EQ(small.cachedCount(), 2u);
    EXPECT_NE(small.Render("un", style), first) << "the oldest entry was dropped";
}

TEST_F(TextRendererTest, MalformedUtf8StillRenders) {
    // The last byte announces a two-byte character that never comes; the text before it must still
    // be drawn.
    EXPECT_TRUE(text.Render("caf\xC3", Style()));
}

TEST_F(TextRendererTest, SizesOutOfRangeAreKeptInRange) {
    // Zero and negative sizes count as 1, and 5000 is brought down to MaxPixelSize. The emoji is
    // included because it is scaled separately from the letters.
    for (int size : {0, -5}) {
        const Texture t = text.Render("a🦊", Style("Andika", size));
        EXPECT_TRUE(t) << size;
        EXPECT_EQ(text.Measure("a🦊", Style("Andika", size)), text.Measure("a🦊", Style("Andika", 1)));
    }
    EXPECT_EQ(text.Measure("a", Style("Andika", 5000)),
              text.Measure("a", Style("Andika", FontLibrary::MaxPixelSize)));
}

} // namespace
