#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Quillane::Tools {

// Checks a content source before it enters the built tree, so a broken file fails the build with its path
// instead of failing in the game.
class ContentValidator {
public:
    // Empty when the file is sound, else a message with the place of the fault.
    static std::string Check(const std::filesystem::path& path, std::string_view bytes);

private:
    static std::string CheckJson(std::string_view bytes);
    static std::string CheckSvg(std::string_view bytes);
};

} // namespace Quillane::Tools
