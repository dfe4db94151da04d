#pragma once

#include "storage/LibraryStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Server {

// Where a file of the library is served: "files/library/<id>/<tag>.<extension>" under the
// server's base URL, the tag being the start of the content's digest. A new edition of a file is
// a new URL, so a client may keep what it downloaded for ever; and a URL cannot be guessed
// without the file's bytes.
class LibraryFilePath {
public:
    static constexpr const char* ROUTE = "/files/library/";

    // Relative to the base URL.
    static std::string Of(const LibraryFile& file);
    static std::string Tag(const StoredFile& file);

    struct Parsed {
        std::uint32_t id = 0;
        std::string tag;
        std::string extension;
    };
    // What follows ROUTE in a request's path; nullopt when it is not a file's path.
    static std::optional<Parsed> Parse(std::string_view rest);
};

} // namespace Quillane::Server
