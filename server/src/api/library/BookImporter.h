#pragma once

#include "api/library/LibraryFolder.h"
#include "core/Clock.h"
#include "storage/LibraryStore.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Quillane::Server {

struct BookImportReport {
    std::uint32_t bookId = 0;
    bool replaced = false;
    std::string ean;
    std::string title;
    int pages = 0;
    int narratedPages = 0;
};

// Adds a book to the library from a folder holding "book.json" (QuillaneAPI::BookManifest) and the
// files it names: every field and file is checked first (names inside the folder, the file kinds
// by their bytes, the PDF's pages, the transcriptions), then the files go into the library folder
// and the book into the store in one transaction. A refused book changes nothing.
class BookImporter {
public:
    BookImporter(LibraryStore& store, const std::filesystem::path& libraryFolder, const Clock& clock)
        : _store(store), _folder(libraryFolder), _clock(clock) {}

    // Throws std::runtime_error starting with the folder's path and saying what is wrong.
    BookImportReport Import(const std::filesystem::path& bookFolder);

private:
    LibraryStore& _store;
    LibraryFolder _folder;
    const Clock& _clock;
};

} // namespace Quillane::Server
