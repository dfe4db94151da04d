#pragma once

#include "api/library/LibraryCatalogue.h"
#include "api/library/LibraryViewer.h"
#include "storage/LibraryStore.h"
#include "wire/LibraryBodies.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quillane::Server {

// The library's lists for one viewer, over one catalogue snapshot and the viewer's shelf (its
// profile's favourites and readings; empty without a profile). The catalogue's lists hold
// published books only; a previewer can also open unpublished ones by id. Books come out with
// the profile's own members set.
class LibraryQueries {
public:
    LibraryQueries(const LibraryCatalogue& catalogue, const LibraryViewer& viewer, LibraryShelf shelf)
        : _catalogue(catalogue), _viewer(viewer), _shelf(std::move(shelf)) {}

    const LibraryCatalogue& Catalogue() const { return _catalogue; }
    // A book the viewer may open; null otherwise.
    const CatalogueBook* Visible(std::uint32_t bookId) const;
    QuillaneAPI::Book Personal(const CatalogueBook& book) const;

    std::vector<QuillaneAPI::Book> ByIds(const std::vector<std::uint32_t>& ids) const;
    std::optional<QuillaneAPI::Book> Featured() const;
    std::vector<QuillaneAPI::Category> Categories(std::uint32_t offset, std::uint32_t limit) const;
    std::vector<QuillaneAPI::Book> InCategory(std::uint32_t categoryId, std::uint32_t offset,
                                              std::uint32_t limit) const;
    std::vector<QuillaneAPI::Book> OfPublisher(std::uint32_t publisherId, std::uint32_t offset,
                                               std::uint32_t limit) const;
    std::vector<QuillaneAPI::Book> Unpublished(std::uint32_t offset, std::uint32_t limit) const;
    // Books sharing the most with the given one: categories, then collections, people and level.
    std::vector<QuillaneAPI::Book> SimilarTo(const CatalogueBook& book) const;
    // For the profile: books for its age that it has not opened yet, newest first, the featured
    // book and the house's books ahead; without a profile, the newest books.
    std::vector<QuillaneAPI::Book> Recommended() const;
    // Books begun and not finished, the last read first.
    std::vector<QuillaneAPI::Book> Ongoing() const;
    std::vector<QuillaneAPI::Book> Favorites() const;

    // The 1-based number of the last page the profile read of a book; 0 when none.
    std::uint32_t LastPageNumber(std::uint32_t bookId) const;

private:
    template <class TKeep>
    std::vector<QuillaneAPI::Book> PublishedWhere(TKeep keep, std::uint32_t offset,
                                                  std::uint32_t limit) const;

    const LibraryCatalogue& _catalogue;
    const LibraryViewer& _viewer;
    LibraryShelf _shelf;
};

} // namespace Quillane::Server
