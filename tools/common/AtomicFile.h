#pragma once

#include <filesystem>
#include <string_view>

namespace Quillane::Tools {

// Writes build outputs so that an interrupted build never leaves a half-written asset behind:
// the bytes go to a temporary file beside the target, which is then renamed over it.
class AtomicFile {
public:
    static void Write(const std::filesystem::path& target, std::string_view bytes);
    static std::string Read(const std::filesystem::path& source);
};

} // namespace Quillane::Tools
