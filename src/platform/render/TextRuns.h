#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

// SDL_ttf draws each string with one font and has no fallback: a label mixing words and emoji (or
// letters the chosen font lacks) is split into runs, each drawn with its own font.
struct TextRun {
    std::string text;
    int font = 0; // index in the font chain
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class TextRuns {
public:
    // Each codepoint goes to the first font of the chain (fontCount fonts, by preference) that has
    // it, pictographs to emojiFont (-1: none), and to font 0 when none has it. Joiners and variation
    // selectors stay in the run of what they modify. Malformed UTF-8 bytes become U+FFFD.
    static std::vector<TextRun> Split(std::string_view utf8, int fontCount, int emojiFont,
                                      const std::function<bool(int font, char32_t)>& hasGlyph);

    // Decodes one codepoint at `pos` and advances it (U+FFFD for a malformed sequence).
    static char32_t Next(std::string_view utf8, std::size_t& pos);
    static void Append(std::string& out, char32_t codepoint);
};

} // namespace Quillane
