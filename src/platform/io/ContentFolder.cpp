/*
 * Chooses the folder the game's content is read from, trying the candidates in a fixed order.
 */
#include "platform/io/ContentFolder.h"

#include <system_error>

namespace Quillane {

namespace fs = std::filesystem;

fs::path ContentFolder::Find(const fs::path& option, const fs::path& executable, const fs::path& buildTree) {
    if (!option.empty()) return option;
    const fs::path installed = Installed(executable);
    // The error_code overloads make a failed lookup count as no folder instead of throwing.
    std::error_code error;
    if (fs::is_directory(installed, error)) return installed;
    if (!buildTree.empty() && fs::is_directory(buildTree, error)) return buildTree;
    return installed;
}

fs::path ContentFolder::Installed(const fs::path& executable) {
    // Drops the file name and then its folder: /usr/bin/quillane gives /usr/share/quillane.
    return executable.parent_path().parent_path() / "share" / "quillane";
}

fs::path ContentFolder::Executable(const char* argv0) {
    std::error_code error;
    fs::path executable = fs::canonical("/proc/self/exe", error);
    if (error) executable = fs::absolute(argv0, error);
    return executable;
}

} // namespace Quillane
