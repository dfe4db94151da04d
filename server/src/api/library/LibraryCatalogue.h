#pragma once

#include "api/library/CatalogueBook.h"
#include "storage/LibraryStore.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Server {

// The whole library as one snapshot in memory, read-only once built: the books with their public
// records (file URLs under `baseUrl`), the categories, the pages and the files by id.
class LibraryCatalogue {
public:
    LibraryCatalogue() = default;
    LibraryCatalogue(const LibraryCatalogueRows& rows, const std::string& baseUrl);

    std::int64_t Version() const { return _version; }
    const std::vector<CatalogueBook>& Books() const { return _books; } // by id
    const CatalogueBook* FindBook(std::uint32_t id) const;
    const std::vector<LibraryTerm>& Categories() const { return _categories; } // by id
    const LibraryTerm* FindCategory(std::uint32_t id) const;
    bool HasPublisher(std::uint32_t id) const;

    struct PagePlace {
        std::uint32_t bookId = 0;
        std::int32_t number = 0; // 0-based
    };
    std::optional<PagePlace> FindPage(std::uint32_t pageId) const;
    const LibraryFile* FindFile(std::uint32_t id) const;

private:
    template <class TFile> TFile FileRecord(std::uint32_t fileId, const std::string& baseUrl) const;
    CatalogueBook Build(const LibraryBookRecord& row,
                        const std::map<std::uint32_t, const LibraryTerm*>& terms,
                        const std::map<std::uint32_t, const LibraryPerson*>& people,
                        const std::string& baseUrl) const;

    std::int64_t _version = 0;
    std::vector<CatalogueBook> _books;
    std::map<std::uint32_t, std::size_t> _bookIndex;
    std::vector<LibraryTerm> _categories;
    std::set<std::uint32_t> _publishers;
    std::map<std::uint32_t, PagePlace> _pages;
    std::map<std::uint32_t, LibraryFile> _files;
};

} // namespace Quillane::Server
