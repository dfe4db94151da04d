/*
 * Parses the markup of reading texts: splits a sentence into words, turns silent letters into
 * coloured text, and strips a word down to the bare form that names its sound. The functions keep
 * no state between calls, apart from regexes built once on first use. Words leaves the tags in
 * place, so its output can go to either of the two other forms.
 */
#include "reading/stories/SentenceMarkup.h"

#include <glib.h>

#include <cstring>
#include <regex>

namespace Quillane {

std::vector<SentenceMarkup::Word> SentenceMarkup::Words(std::string_view sentence) {
    constexpr std::string_view link = "[link]";
    std::vector<Word> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = sentence.find(' ', start);
        const std::string_view piece =
            sentence.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
        // "les[link]amis jouent" gives "les" (liaison), "amis" and "jouent": only the text before
        // a mark is flagged, and the rest of the piece is searched again. An empty sentence still
        // gives one empty word.
        for (std::size_t from = 0;;) {
            const std::size_t mark = piece.find(link, from);
            if (mark == std::string_view::npos) {
                words.push_back({std::string(piece.substr(from)), false});
                break;
            }
            words.push_back({std::string(piece.substr(from, mark - from)), true});
            from = mark + link.size();
        }
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return words;
}

std::string SentenceMarkup::ShowMute(const std::string& text) {
    // The lazy match ends at the nearest closing tag, so two silent parts in one word are coloured
    // apart and the letters between them stay as they are.
    static const std::regex mute("<mute>(.*?)</mute>");
    return std::regex_replace(text, mute, "<color=\"grey\">$1</color>");
}

std::string SentenceMarkup::BareText(const std::string& text) {
    static const std::regex tag("<.*?>");
    const std::string plain = std::regex_replace(text, tag, "");
    std::string bare;
    for (const char* p = plain.c_str(); *p != '\0';) {
        const char* next = g_utf8_find_next_char(p, nullptr);
        const std::size_t length = next != nullptr ? static_cast<std::size_t>(next - p) : std::strlen(p);
        const gunichar c = g_utf8_get_char_validated(p, static_cast<gssize>(length));
        // Bytes that are not valid UTF-8 count as unassigned and so are kept; g_unichar_type is
        // never given an error code. Symbols such as "+" are not punctuation and are kept as well.
        switch (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2) ? G_UNICODE_UNASSIGNED
                                                                                 : g_unichar_type(c)) {
        case G_UNICODE_CONNECT_PUNCTUATION:
        case G_UNICODE_DASH_PUNCTUATION:
        case G_UNICODE_OPEN_PUNCTUATION:
        case G_UNICODE_CLOSE_PUNCTUATION:
        case G_UNICODE_INITIAL_PUNCTUATION:
        case G_UNICODE_FINAL_PUNCTUATION:
        case G_UNICODE_OTHER_PUNCTUATION:
            break;
        default:
            bare.append(p, length);
        }
        p += length;
    }
    return bare;
}

std::string SentenceMarkup::SoundPath(const std::string& text) {
    return "GameSounds/ReadAlone/" + BareText(text);
}

} // namespace Quillane
