#pragma once

#include <filesystem>

namespace Quillane {

// Where the built content tree is. An installed game keeps it in the standard layout beside its
// executable (<prefix>/bin/quillane reads <prefix>/share/quillane), so a package needs no option; a
// game run from its build tree reads the build's own content.
class ContentFolder {
public:
    // `option` when given; else the installed layout when it exists; else `buildTree` when it exists;
    // else the installed layout again, so the missing folder named in errors is the one a package has.
    static std::filesystem::path Find(const std::filesystem::path& option,
                                      const std::filesystem::path& executable,
                                      const std::filesystem::path& buildTree);

    // The installed layout's content folder for an executable in <prefix>/bin.
    static std::filesystem::path Installed(const std::filesystem::path& executable);

    // The running executable (/proc/self/exe), else `argv0` made absolute.
    static std::filesystem::path Executable(const char* argv0);
};

} // namespace Quillane
