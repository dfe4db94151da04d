/*
 * Cuts a journey line into words once, in the constructor, then hands them out in order through a
 * cursor that only moves forward. The Take methods check a word as they pass it, and End makes
 * sure none is left over. Keywords match unquoted words only, so a quoted text can read like a
 * keyword without being taken for one. Anything wrong is thrown as a JourneySyntaxError, which
 * JourneyParser catches and lists with the line's number.
 */
#include "journey/JourneyLine.h"

#include "journey/JourneyParser.h"
#include "journey/JourneySyntaxError.h"

#include <charconv>
#include <optional>

namespace Quillane {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string Quote(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// A whole number made of digits only, or nothing.
std::optional<long> Number(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading minus, so "-0" would pass without the sign test; a number too
    // large for long comes back as an error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || text[0] == '-' ||
        text[0] == '+')
        return std::nullopt;
    return value;
}

} // namespace

JourneyLine::JourneyLine(std::string_view line) {
    std::size_t i = 0;
    std::size_t sourceEnd = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        // Reached between words and right after one, so in tap a#b the word a ends and the rest is
        // a comment.
        if (line[i] == '#') break;
        Word word;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size() && !closed) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                } else if (c == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\'))
                        throw JourneySyntaxError("a backslash in quotes is followed by \" or \\ only");
                    word.text += line[i++];
                } else {
                    word.text += c;
                }
            }
            if (!closed) throw JourneySyntaxError("a quote is not closed");
        } else {
            // A quote also ends a plain word: ab"c d" gives two words, ab and c d, the second
            // marked as quoted.
            while (i < line.size() && !IsSpace(line[i]) && line[i] != '#' && line[i] != '"')
                word.text += line[i++];
        }
        sourceEnd = i;
        _words.push_back(std::move(word));
    }
    const std::size_t start = line.find_first_not_of(" \t\r");
    // sourceEnd stands after the last word, closing quote included, which leaves trailing spaces
    // and a comment out of the source.
    if (!_words.empty()) _source = std::string(line.substr(start, sourceEnd - start));
}

std::string JourneyLine::Take(std::string_view what) {
    if (AtEnd()) throw JourneySyntaxError("missing " + std::string(what));
    return _words[_next++].text;
}

bool JourneyLine::TakeKeyword(std::string_view keyword) {
    // A mismatch leaves the cursor in place, so callers can try one keyword after another.
    if (AtEnd() || _words[_next].quoted || _words[_next].text != keyword) return false;
    ++_next;
    return true;
}

void JourneyLine::Require(std::string_view keyword) {
    if (AtEnd()) throw JourneySyntaxError("missing " + Quote(keyword));
    if (!TakeKeyword(keyword))
        throw JourneySyntaxError(Quote(_words[_next].text) + " where " + Quote(keyword) + " goes");
}

int JourneyLine::TakeFrames(std::string_view what) {
    const std::string text = Take(what);
    const auto value = Number(text);
    if (!value || *value < 1 || *value > JourneyParser::MaxFrames)
        throw JourneySyntaxError(std::string(what) + " is a whole number from 1 to " +
                                 std::to_string(JourneyParser::MaxFrames) + ", not " + Quote(text));
    return static_cast<int>(*value);
}

int JourneyLine::TakeFramesAfter(std::string_view keyword, std::string_view what, int otherwise) {
    return TakeKeyword(keyword) ? TakeFrames(what) : otherwise;
}

JourneyTarget JourneyLine::TakeTarget(std::string_view what) {
    if (AtEnd()) throw JourneySyntaxError("missing " + std::string(what));
    const Word& word = _words[_next++];
    JourneyTarget target{word.text, std::nullopt};
    if (word.text.empty()) throw JourneySyntaxError(std::string(what) + " is empty");
    const std::size_t comma = word.text.find(',');
    // Quotes or the lack of a comma make it a label, so "3,4" in quotes is a text while a bare 3,4
    // is a point.
    if (word.quoted || comma == std::string::npos) return target;
    const auto x = Number(std::string_view(word.text).substr(0, comma));
    const auto y = Number(std::string_view(word.text).substr(comma + 1));
    // 1,2,3 fails here because the part after the first comma, 2,3, is not a number.
    if (!x || !y || *x > 100000 || *y > 100000)
        throw JourneySyntaxError("a point is X,Y in whole pixels from the top-left, not " + Quote(word.text) +
                                 " (quote a text with a comma)");
    target.point = Vector2{static_cast<float>(*x), static_cast<float>(*y)};
    return target;
}

void JourneyLine::End() {
    if (!AtEnd()) throw JourneySyntaxError("unexpected " + Quote(_words[_next].text) + " at the end");
}

} // namespace Quillane
