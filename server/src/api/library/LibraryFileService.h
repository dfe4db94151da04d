#pragma once

#include "api/library/LibraryCatalogueCache.h"
#include "http/HttpAnswer.h"
#include "http/RequestContext.h"

#include <filesystem>
#include <string_view>

namespace Quillane::Server {

// GET of the library's files (LibraryFilePath), from the library's folder only: the request
// names an id, and the path is the stored name the catalogue has for it. "?thumb" on a cover
// gives its thumbnail. The URLs never change meaning, so caches may keep the files for a year.
class LibraryFileService {
public:
    LibraryFileService(LibraryCatalogueCache& catalogues, std::filesystem::path folder)
        : _catalogues(catalogues), _folder(std::move(folder)) {}

    HttpAnswer Get(std::string_view rest, std::string_view query, const RequestContext& request);

private:
    LibraryCatalogueCache& _catalogues;
    const std::filesystem::path _folder;
};

} // namespace Quillane::Server
