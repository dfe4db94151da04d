#pragma once

#include "wire/BookManifest.h"

#include <filesystem>
#include <string>

namespace Quillane::Server {

// What a book's manifest must hold before anything of it is imported.
class BookManifestRules {
public:
    // Throws std::runtime_error naming the member that is missing, too long or malformed.
    static void Check(const QuillaneAPI::BookManifest& manifest);

    // The file a manifest names, inside the book's folder (after links are followed) and a regular
    // file; throws otherwise.
    static std::filesystem::path Inside(const std::filesystem::path& folder, const std::string& name,
                                        const char* member);
};

} // namespace Quillane::Server
