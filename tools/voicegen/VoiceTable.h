#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Tools {

// One line of a voice table: the clip's resource path and what it says.
struct VoiceLine {
    std::string clipPath; // relative to the content root, without extension
    std::string text;     // French text, or phoneme input written [[...]]; {shown|said} respells a word
    int lineNumber = 0;

    // The text given to the synthesizer: each {shown|said} becomes "said".
    std::string Spoken() const;
    // The text as a reader sees it: each {shown|said} becomes "shown".
    std::string Shown() const;
};

// A text table of clips: "clip/path<TAB>text" per line, '#' starts a comment line, blank lines are skipped.
// Where espeak-ng says a word wrongly, the line respells it for the voice alone: "Je suis
// {Fenouil|Fenouille}."
class VoiceTable {
public:
    // Throws std::runtime_error naming the file and line of the first fault.
    static std::vector<VoiceLine> Parse(std::string_view contents, const std::string& sourceName);
    static std::vector<VoiceLine> Load(const std::filesystem::path& path);

    // A clip path stays inside the content tree: relative, no "..", no backslash, no empty part.
    static bool IsSafeClipPath(std::string_view clipPath);
};

} // namespace Quillane::Tools
