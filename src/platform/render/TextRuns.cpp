/*
 * Decodes UTF-8 and groups it into runs that can each be drawn with one font. Split takes
 * characters one at a time from Next, picks a font index for each and writes them back with
 * Append, starting a new run whenever the index changes. Malformed input comes out as U+FFFD, so
 * the text of a run is valid UTF-8.
 */
#include "platform/render/TextRuns.h"

namespace Quillane {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Pictographs that are emoji whatever the text fonts say.
bool IsPictograph(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF);
}

// Joiners, variation selectors, keycap and tag characters modify what precedes them.
bool IsModifier(char32_t c) {
    return c == 0x200D || c == 0xFE0F || c == 0xFE0E || c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F);
}

} // namespace

// Needs pos < s.size() and moves it by at least one byte, so a loop over it ends. A broken
// sequence costs only its first byte, so a good character right after it is still read.
char32_t TextRuns::Next(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        ++pos;
        return Replacement;
    }
    if (pos + length > s.size()) {
        ++pos;
        return Replacement;
    }
    for (int i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return Replacement;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3, then 3 << 6 | 0x29 gives 0xE9.
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    pos += length;
    // Overlong forms, surrogates and values past Unicode are not characters.
    static constexpr char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The bytes C0 80 decode to 0, below the two-byte minimum of 0x80, and so are replaced; here
    // the whole sequence has been consumed.
    if (c < minimum[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return Replacement;
    return c;
}

void TextRuns::Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::vector<TextRun> TextRuns::Split(std::string_view utf8, int fontCount, int emojiFont,
                                     const std::function<bool(int font, char32_t)>& hasGlyph) {
    std::vector<TextRun> runs;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = Next(utf8, pos);
        int font = 0;
        // A modifier stays with the preceding character even if that font lacks it, since
        // splitting them would break a joined emoji. At the start of the text it is looked up like
        // any other character.
        if (IsModifier(c) && !runs.empty()) {
            font = runs.back().font;
        } else if (IsPictograph(c) && emojiFont >= 0) {
            font = emojiFont;
        } else {
            // The lowest index wins, so the order of the fonts is their priority; when none has
            // the character, font 0 is kept.
            for (int f = 0; f < fontCount; ++f) {
                if (hasGlyph(f, c)) {
                    font = f;
                    break;
                }
            }
        }
        if (runs.empty() || runs.back().font != font) runs.push_back({{}, font});
        Append(runs.back().text, c);
    }
    return runs;
}

} // namespace Quillane
