/*
 * Changes the case of UTF-8 graphemes in two passes: accented French letters through a table of
 * pairs, then ASCII letters through the C library.
 */
#include "games/framework/GraphemeCase.h"

#include <cctype>
#include <string_view>
#include <utility>

namespace Quillane {

namespace {

// The accented letters of French graphemes, lower case then capital (two UTF-8 bytes each).
constexpr std::pair<std::string_view, std::string_view> Accents[] = {
    {"é", "É"}, {"è", "È"}, {"ê", "Ê"}, {"ë", "Ë"}, {"à", "À"}, {"â", "Â"}, {"ç", "Ç"},
    {"œ", "Œ"}, {"ô", "Ô"}, {"î", "Î"}, {"ï", "Ï"}, {"û", "Û"}, {"ù", "Ù"}};

std::string ChangeCase(std::string text, bool capitals) {
    for (const auto& [lower, capital] : Accents) {
        const std::string_view from = capitals ? lower : capital, to = capitals ? capital : lower;
        // The search resumes after the replacement. Both forms of a pair take two bytes, so the
        // text keeps its length.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    // Bytes from 0x80 up belong to multi-byte letters and must stay untouched. For "ét" in
    // capitals, the table gives "Ét" and this loop "ÉT"; an accented letter absent from the table
    // keeps its case.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x80)
            c = static_cast<char>(capitals ? std::toupper(static_cast<unsigned char>(c))
                                           : std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::string ToCapitals(std::string grapheme) {
    return ChangeCase(std::move(grapheme), true);
}

std::string ToLowerCase(std::string grapheme) {
    return ChangeCase(std::move(grapheme), false);
}

} // namespace Quillane
