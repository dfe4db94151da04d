/*
 * Turns the groups list into a table of graphemes and uses it to find the group that teaches a
 * grapheme and to cut words into graphemes. Entries are sorted longest first once, at
 * construction, and Segment relies on that order: the first entry that matches and passes the
 * reading rules wins. Comparison is done on lower-case code points, so accented letters count as
 * one character.
 */
#include "contentaudit/GraphemeInventory.h"

#include "platform/render/TextRuns.h"

#include <boost/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Quillane::Tools {

namespace {

namespace json = boost::json;

// The code points of a UTF-8 text in lower case (Latin letters and their accented forms, œ).
std::u32string LowerCodePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = TextRuns::Next(text, i);
        // Capitals in these two ranges lie 0x20 below their small letters: É is 0xC9 and é is
        // 0xE9. 0xD7 is the multiplication sign, which has no small form, and Œ sits outside the
        // ranges with a distance of 1.
        if (code >= U'A' && code <= U'Z')
            code += 0x20;
        else if (code >= 0xC0 && code <= 0xDE && code != 0xD7)
            code += 0x20;
        else if (code == 0x152)
            code = 0x153;
        out.push_back(code);
    }
    return out;
}

std::string Utf8(std::u32string_view codes) {
    std::string out;
    for (char32_t c : codes)
        TextRuns::Append(out, c);
    return out;
}

bool IsVowel(char32_t c) {
    return std::u32string_view(U"aeiouyéèêëàâîïôûùüœ").find(c) != std::u32string_view::npos;
}

bool IsSkipped(char32_t c) {
    return c == U' ' || c == U'\'' || c == U'’' || c == U'-';
}

// A vowel grapheme closed by n or m (on, an, ain, ien…): nasal only before a consonant or at the end.
bool IsNasal(std::u32string_view grapheme) {
    // "on" and "ain" qualify because a vowel stands just before the last letter; a lone "n" does
    // not.
    return grapheme.size() >= 2 && (grapheme.back() == U'n' || grapheme.back() == U'm') &&
           IsVowel(grapheme[grapheme.size() - 2]);
}

} // namespace

GraphemeInventory GraphemeInventory::FromGroupsList(const json::value& groupsList) {
    std::vector<Entry> entries;
    const auto* items = groupsList.is_object() ? groupsList.as_object().if_contains("m_items") : nullptr;
    if (items == nullptr || !items->is_array()) throw std::runtime_error("no m_items list");
    // A group's number is its zero-based position in m_items, so reordering the list renumbers the
    // groups.
    for (std::size_t group = 0; group < items->as_array().size(); ++group) {
        const json::value& item = items->as_array()[group];
        const auto* graphemes = item.is_object() ? item.as_object().if_contains("m_graphemes") : nullptr;
        if (graphemes == nullptr || !graphemes->is_array() || graphemes->as_array().empty())
            throw std::runtime_error("group " + std::to_string(group) + " has no m_graphemes list");
        for (const json::value& entry : graphemes->as_array()) {
            const auto* letters = entry.is_object() ? entry.as_object().if_contains("grapheme") : nullptr;
            const auto* sound = entry.is_object() ? entry.as_object().if_contains("sound") : nullptr;
            // Empty letters must be refused: in Segment they would match anywhere with length 0,
            // and the loop would stop advancing.
            if (letters == nullptr || !letters->is_string() || letters->as_string().empty() ||
                sound == nullptr || !sound->is_string())
                throw std::runtime_error("group " + std::to_string(group) +
                                         ": a grapheme needs its letters and its sound");
            entries.push_back({std::string(letters->as_string()), std::string(sound->as_string()), group});
        }
    }
    return GraphemeInventory(std::move(entries));
}

GraphemeInventory::GraphemeInventory(std::vector<Entry> entries) : _entries(std::move(entries)) {
    // Length is taken in code points, not bytes, or "é" would rank with two-letter graphemes.
    // Equal lengths keep their incoming order.
    std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        return LowerCodePoints(a.grapheme).size() > LowerCodePoints(b.grapheme).size();
    });
}

std::optional<std::size_t> GraphemeInventory::GroupOf(std::string_view grapheme,
                                                      std::string_view sound) const {
    // Only the query is lowered; the entry is compared as stored, so the inventory has to be
    // written in lower case.
    const std::string letters = Utf8(LowerCodePoints(grapheme));
    std::optional<std::size_t> found;
    // The lowest group is searched for rather than the first match, because the public constructor
    // accepts entries in any order.
    for (const Entry& entry : _entries)
        if (entry.grapheme == letters && entry.sound == sound && (!found || entry.group < *found))
            found = entry.group;
    return found;
}

std::optional<std::size_t> GraphemeInventory::GroupOfText(std::string_view grapheme) const {
    const std::string letters = Utf8(LowerCodePoints(grapheme));
    std::optional<std::size_t> found;
    for (const Entry& entry : _entries)
        if (entry.grapheme == letters && (!found || entry.group < *found)) found = entry.group;
    return found;
}

std::vector<GraphemeInventory::Piece> GraphemeInventory::Segment(std::string_view word) const {
    const std::u32string text = LowerCodePoints(word);
    // Past the end this gives a null character, which is neither a vowel nor a letter, so the
    // look-ahead rules need no bounds check of their own.
    auto at = [&](std::size_t i) { return i < text.size() ? text[i] : U'\0'; };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < text.size();) {
        if (IsSkipped(text[i])) {
            ++i;
            continue;
        }
        std::optional<Piece> piece;
        std::size_t length = 1;
        for (const Entry& entry : _entries) {
            const std::u32string letters = LowerCodePoints(entry.grapheme);
            // compare() clips at the end of the text, so a grapheme longer than what is left does
            // not match.
            if (text.compare(i, letters.size(), letters) != 0) continue;
            const std::size_t end = i + letters.size();
            const char32_t next = at(end);
            const bool wordEnds = end == text.size() || IsSkipped(next);
            // "on" is accepted in "bon", but refused in "bonne", where another n follows; shorter
            // entries are then tried at the same place.
            if (IsNasal(letters) && (IsVowel(next) || next == letters.back())) continue;
            // "er" is taken in "mer" but not in "merci", where c follows.
            if ((letters == U"er" || letters == U"ez" || letters == U"et") && !wordEnds) continue;
            // The reader's soft c and g, and the s heard as z between two vowels.
            std::string_view sound;
            const bool beforeSoftVowel =
                std::u32string_view(U"eiyéèêë").find(next) != std::u32string_view::npos;
            if (letters == U"c" && beforeSoftVowel) sound = "WorldWidePhonems/c_s";
            if (letters == U"g" && beforeSoftVowel) sound = "WorldWidePhonems/g_j";
            // In "rose" the s stands between o and e, so it takes the z sound. The test reads the
            // raw letters around it, not the neighbouring pieces.
            if (letters == U"s" && i > 0 && IsVowel(text[i - 1]) && IsVowel(next))
                sound = "WorldWidePhonems/s_z";
            const std::string written = Utf8(letters);
            auto group = sound.empty() ? GroupOfText(written) : GroupOf(written, sound);
            // When no group teaches the soft sound, the first group teaching the letters stands in
            // for it.
            if (!group) group = GroupOfText(written);
            piece = Piece{written, group};
            length = letters.size();
            break;
        }
        // With no matching entry, one character becomes a piece without a group and length keeps
        // its initial 1, so the loop still advances.
        Piece found = piece ? *piece : Piece{Utf8(text.substr(i, 1)), std::nullopt};
        const bool last = i + length == text.size() || IsSkipped(at(i + length));
        // The t closing "petit" follows i and is marked silent when cut as a single letter. The
        // piece keeps its group, so callers have to look at the flag themselves.
        found.silent = last && length == 1 && i > 0 && IsVowel(text[i - 1]) &&
                       std::u32string_view(U"tdsxzp").find(text[i]) != std::u32string_view::npos;
        pieces.push_back(std::move(found));
        i += length;
    }
    return pieces;
}

} // namespace Quillane::Tools
