/*
 * Flattens a page's words into one UTF-32 string with a parallel list of boxes, and maps poppler's
 * search rectangles back to indexes in it. _text and _boxes must grow together, entry for entry,
 * since the lookups use one index for both. For each hit, FindWholeWord gets the first character
 * from CharacterAt and the length from LengthWithin, then tests the neighbours with
 * IsWordCharacter.
 */
#include "platform/media/PdfPageText.h"

#include <poppler/cpp/poppler-page.h>

#include <cmath>
#include <cstddef>
#include <limits>

namespace Quillane {

namespace {

PdfRect FromPoppler(const poppler::rectf& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// Joins surrogate pairs so that one character takes one index: D835 DC00 gives 0x10000 + (0x35 <<
// 10) + 0 = 0x1D400. A surrogate without its partner is passed on as it is.
std::u32string FromUtf16(const poppler::ustring& text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

// A box on the same line as the previous one when their vertical spans overlap by half a height.
bool SameLine(const PdfRect& a, const PdfRect& b) {
    // Negative when the spans do not touch. With heights of 10, tops at 100 and 104 overlap by 6,
    // more than 5, and share a line; tops at 100 and 106 overlap by 4 and do not.
    const double overlap = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // A box starting further left than the previous one counts as a new line even at the same
    // height.
    return overlap > 0.5 * std::min(a.height, b.height) && b.x >= a.x;
}

} // namespace

PdfPageText::PdfPageText(const poppler::page& page) {
    std::vector<poppler::text_box> words = page.text_list();
    for (std::size_t w = 0; w < words.size(); ++w) {
        const poppler::text_box& word = words[w];
        const std::u32string letters = FromUtf16(word.text());
        if (w > 0 && !SameLine(FromPoppler(words[w - 1].bbox()), FromPoppler(word.bbox()))) {
            // A trailing space turns into the line break and keeps its empty box; otherwise the
            // break needs an entry in both vectors.
            if (!_text.empty() && _text.back() == U' ')
                _text.back() = U'\n';
            else {
                _text.push_back(U'\n');
                _boxes.push_back({});
            }
        }
        for (std::size_t i = 0; i < letters.size(); ++i) {
            _text.push_back(letters[i]);
            _boxes.push_back(FromPoppler(word.char_bbox(i)));
        }
        if (word.has_space_after()) {
            _text.push_back(U' ');
            _boxes.push_back({});
        }
    }
}

bool PdfPageText::IsWordCharacter(char32_t c) {
    if (c < 0x80) return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    // These two lie inside the letter range tested next, so they must be ruled out first.
    if (c == 0xD7 || c == 0xF7) return false;    // × ÷
    if (c >= 0xC0 && c <= 0x24F) return true;    // Latin-1 and Latin Extended letters
    if (c >= 0x300 && c <= 0x36F) return true;   // combining accents
    if (c >= 0x370 && c <= 0x1FFF) return true;  // Greek, Cyrillic… and Latin Extended Additional
    if (c >= 0xFB00 && c <= 0xFB06) return true; // ligatures (ﬁ, ﬂ…)
    return false;                                // punctuation, spaces, U+FFFD and the rest
}

// Picks the character on the rectangle's line whose top-left corner is nearest, adding the
// horizontal and vertical distances; on a tie the lower index wins.
int PdfPageText::CharacterAt(const PdfRect& rect) const {
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < _boxes.size(); ++i) {
        const PdfRect& box = _boxes[i];
        // Separators have empty boxes and cannot start a match.
        if (box.width <= 0 && box.height <= 0) continue;
        const double overlap = std::min(box.y + box.height, rect.y + rect.height) - std::max(box.y, rect.y);
        if (overlap <= 0.5 * std::min(box.height, rect.height)) continue; // another line
        const double distance = std::abs(box.x - rect.x) + std::abs(box.y - rect.y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    // More than one unit away is no match; with no candidate at all the distance is still the
    // maximum, which also gives -1.
    return bestDistance <= 1.0 ? best : -1;
}

int PdfPageText::LengthWithin(int start, const PdfRect& rect) const {
    // Half a unit of slack for rounding. A rectangle from 100 to 130 gives 130.5: a character at
    // 124, 8 wide, has its centre at 128 and counts, while one at 132 has its centre at 136 and
    // ends the run.
    const double right = rect.x + rect.width + 0.5;
    int end = start;
    while (end < static_cast<int>(_boxes.size())) {
        const PdfRect& box = _boxes[static_cast<std::size_t>(end)];
        // An empty box ends the run, so the length does not extend across a space or line break.
        if (box.width <= 0 && box.height <= 0) break;
        if (box.x + box.width / 2 > right) break;
        ++end;
    }
    return end - start;
}

std::vector<PdfTextMatch> PdfPageText::FindWholeWord(const poppler::page& page, std::string_view word) const {
    std::vector<PdfTextMatch> matches;
    if (word.empty()) return matches;
    const poppler::ustring needle = poppler::ustring::from_utf8(word.data(), static_cast<int>(word.size()));
    poppler::rectf found;
    // Each result lies after the one before, so a page has at most as many as it has characters.
    auto direction = poppler::page::search_from_top;
    for (std::size_t guard = 0; guard <= _text.size(); ++guard) {
        // found is both input and output: the next search continues from the hit it holds, so it
        // must stay unchanged between calls.
        if (!page.search(needle, found, direction, poppler::case_insensitive)) break;
        direction = poppler::page::search_next_result;
        const PdfRect rect = FromPoppler(found);
        const int start = CharacterAt(rect);
        // A hit that fits no known character is skipped, but the search goes on from it.
        if (start < 0) continue;
        const int length = LengthWithin(start, rect);
        // Searching "art" in "part art", the hit at 1 follows a p and is dropped; the one at 5
        // follows a space, ends at 8, the end of the text, and is kept.
        const bool openBefore = start == 0 || !IsWordCharacter(_text[static_cast<std::size_t>(start) - 1]);
        const std::size_t after = static_cast<std::size_t>(start + length);
        const bool openAfter = after >= _text.size() || !IsWordCharacter(_text[after]);
        if (length > 0 && openBefore && openAfter) matches.push_back({start, length, rect});
    }
    return matches;
}

} // namespace Quillane
