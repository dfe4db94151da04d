#pragma once

#include <filesystem>
#include <string>

namespace Quillane::Tools {

// Remembers what a generated clip was made from, so that a build regenerates only the lines that changed.
class ClipStamp {
public:
    // A hash of the clip's text and the voice settings key.
    static std::string Of(const std::string& text, const std::string& settingsKey);
    // The stamp stored at path, or empty when there is none.
    static std::string Read(const std::filesystem::path& path);
    static void Write(const std::filesystem::path& path, const std::string& stamp);
};

} // namespace Quillane::Tools
