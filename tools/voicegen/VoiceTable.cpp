/*
 * Turns the text of a voice table into a checked list of clips, stopping at the first bad line
 * with an exception. Loading a file only reads it and hands the text to the parser, which splits
 * each line at its first tab, checks the path, the text and the braces, then rejects repeated
 * paths. The two text views on a parsed line share one helper that relies on the brace check
 * having passed, so a line built by hand needs the same check first.
 */
#include "voicegen/VoiceTable.h"

#include "common/AtomicFile.h"

#include <set>
#include <stdexcept>

namespace Quillane::Tools {

namespace {

// Carriage returns count as blanks, so a table saved with Windows line ends parses like any other.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

namespace {

// Keeps one side of every {shown|said}; the table parser has checked that the braces are well formed.
std::string Respelled(const std::string& text, bool said) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            result += text[i];
            continue;
        }
        // For "Je suis {Fenouil|Fenouille}." the brace is at 8, the bar at 16 and the close at 26:
        // said takes 9 characters from 17, shown takes 7 from 9. Moving i to the close lets the
        // loop resume at the full stop.
        const auto bar = text.find('|', i);
        const auto close = text.find('}', bar);
        result += said ? text.substr(bar + 1, close - bar - 1) : text.substr(i + 1, bar - i - 1);
        i = close;
    }
    return result;
}

// A three-state scan in which a mark is accepted only in its own state. Nested braces, a stray
// bar, a second bar and an empty side such as {|a} all fall through to the rejection.
bool HasWellFormedRespellings(std::string_view text) {
    enum { Outside, Shown, Said } state = Outside;
    std::size_t partLength = 0;
    for (const char c : text) {
        if (c == '{' && state == Outside) {
            state = Shown, partLength = 0;
        } else if (c == '|' && state == Shown && partLength > 0) {
            state = Said, partLength = 0;
        } else if (c == '}' && state == Said && partLength > 0) {
            state = Outside;
        } else if (c == '{' || c == '|' || c == '}') {
            return false;
        } else {
            ++partLength;
        }
    }
    // Text that ends inside a respelling, such as "{a|b", is refused here; Respelled would
    // otherwise search for a closing brace that does not exist.
    return state == Outside;
}

} // namespace

std::string VoiceLine::Spoken() const {
    return Respelled(text, true);
}

std::string VoiceLine::Shown() const {
    return Respelled(text, false);
}

bool VoiceTable::IsSafeClipPath(std::string_view clipPath) {
    if (clipPath.empty() || clipPath.front() == '/' || clipPath.find('\\') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: "a/" gives a last, empty part
    // starting at 2. Without a further slash, end is size() and the next start ends the loop.
    while (start <= clipPath.size()) {
        const auto end = std::min(clipPath.find('/', start), clipPath.size());
        const auto part = clipPath.substr(start, end - start);
        if (part == "." || part == ".." || part.empty()) return false;
        start = end + 1;
    }
    // Read as unsigned so that the bytes of accented UTF-8 letters are not negative and taken for
    // control characters.
    for (const unsigned char c : clipPath)
        if (c < 0x20 || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
            return false;
    return true;
}

std::vector<VoiceLine> VoiceTable::Parse(std::string_view contents, const std::string& sourceName) {
    std::vector<VoiceLine> lines;
    std::set<std::string, std::less<>> seen;
    int lineNumber = 0;
    // Some editors start UTF-8 files with a byte-order mark; it is not part of the first clip's path.
    std::size_t start = contents.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (start < contents.size()) {
        const auto end = std::min(contents.find('\n', start), contents.size());
        const std::string_view raw = contents.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the one an editor shows.
        ++lineNumber;
        const std::string_view trimmed = Trim(raw);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(sourceName + ":" + std::to_string(lineNumber) + ": " + why);
        };
        // Searched in the raw line, since trimming would drop a leading or trailing tab:
        // "clip<TAB>" must be reported as having no text, not as lacking a tab.
        const auto tab = raw.find('\t');
        if (tab == std::string_view::npos) fail("expected a clip path, a tab, then the text");
        const std::string_view clip = Trim(raw.substr(0, tab));
        const std::string_view text = Trim(raw.substr(tab + 1));
        if (!IsSafeClipPath(clip))
            fail("clip path \"" + std::string(clip) + "\" must be a relative path inside the content tree");
        if (text.empty()) fail("clip " + std::string(clip) + " has no text");
        if (!HasWellFormedRespellings(text))
            fail("clip " + std::string(clip) + ": a respelling is written {shown|said}");
        if (!seen.insert(std::string(clip)).second) fail("clip " + std::string(clip) + " is listed twice");
        lines.push_back({std::string(clip), std::string(text), lineNumber});
    }
    return lines;
}

std::vector<VoiceLine> VoiceTable::Load(const std::filesystem::path& path) {
    return Parse(AtomicFile::Read(path), path.string());
}

} // namespace Quillane::Tools
