#pragma once

#include "platform/media/PdfGeometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace poppler {
class page;
}

namespace Quillane {

// The text of one page as poppler lays it out, with each character's box: words in reading order,
// a space after a word that has one, a line break where a line ends. Positions of matches are
// indexes in this text.
class PdfPageText {
public:
    explicit PdfPageText(const poppler::page& page);

    const std::u32string& text() const { return _text; }

    // Every occurrence of word (UTF-8, any case) standing as a whole word, in reading order.
    // Poppler's substring search finds the candidates; a candidate touching a letter or digit on
    // either side is part of a longer word and left out.
    std::vector<PdfTextMatch> FindWholeWord(const poppler::page& page, std::string_view word) const;

    static bool IsWordCharacter(char32_t c);

private:
    // The index of the character a match rectangle starts at, or -1.
    int CharacterAt(const PdfRect& rect) const;
    int LengthWithin(int start, const PdfRect& rect) const;

    std::u32string _text;
    std::vector<PdfRect> _boxes; // one per character of _text (separators get an empty box)
};

} // namespace Quillane
