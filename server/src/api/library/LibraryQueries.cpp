/*
 * Answers every list by filtering, ranking or looking up books in one catalogue snapshot, then
 * copying each chosen book through Personal, which adds the viewer's own favourite and reading
 * marks. Two gates decide what shows: the catalogue's lists test the published flag themselves,
 * while lookups that start from ids (ByIds, Ongoing, Favorites) go through Visible, which also
 * admits unpublished books for a previewer. Ranking works on pointers into the catalogue and
 * copies only the books that are returned. Nothing here writes to the catalogue or to the shelf.
 */
#include "api/library/LibraryQueries.h"

#include "api/library/LibraryLimits.h"

#include <algorithm>
#include <tuple>

namespace Quillane::Server {

namespace {

// The publisher of the house's own books (the client's QUILLANE_PUBLISHER_ID; its row is made by
// the library's first migration).
constexpr std::uint32_t HOUSE_PUBLISHER_ID = 2;

// A limit of 0 means the client named none and gets the default page; a larger one than the
// maximum is cut silently, not refused.
std::uint32_t PageSize(std::uint32_t limit) {
    return limit == 0 ? LibraryLimits::DEFAULT_PAGE : std::min(limit, LibraryLimits::MAX_PAGE);
}

// Counts the ids found in both sets: {1, 2, 3} and {2, 3, 9} give 2.
std::size_t Shared(const std::set<std::uint32_t>& a, const std::set<std::uint32_t>& b) {
    return static_cast<std::size_t>(
        std::count_if(a.begin(), a.end(), [&](std::uint32_t id) { return b.count(id) > 0; }));
}

// Ahead in a list of suggestions: the featured book, the house's books, then the newest.
auto Precedence(const CatalogueBook& book) {
    // Compared from left to right with the greater tuple first, so a house book added at 100 comes
    // before another publisher's book added at 900. The id settles equal dates and keeps the order
    // the same from call to call.
    return std::make_tuple(book.featured, book.publishers.count(HOUSE_PUBLISHER_ID) > 0, book.addedAt,
                           book.record.id);
}

} // namespace

// An unknown book and a hidden one both give null, so callers can't tell them apart. The pointer
// leads into the catalogue and lasts only as long as it does.
const CatalogueBook* LibraryQueries::Visible(std::uint32_t bookId) const {
    const CatalogueBook* book = _catalogue.FindBook(bookId);
    return book && (book->published || _viewer.previewer) ? book : nullptr;
}

std::uint32_t LibraryQueries::LastPageNumber(std::uint32_t bookId) const {
    const auto reading = _shelf.readings.find(bookId);
    if (reading == _shelf.readings.end()) return 0;
    const auto page = _catalogue.FindPage(reading->second.lastPageId);
    // Page numbers count from 0 in the catalogue: number 4 comes out as 5. A last page that the
    // catalogue no longer finds counts as nothing read.
    return page ? static_cast<std::uint32_t>(page->number) + 1 : 0;
}

QuillaneAPI::Book LibraryQueries::Personal(const CatalogueBook& book) const {
    // Work on a copy, as the catalogue's record must stay free of one viewer's marks.
    QuillaneAPI::Book record = book.record;
    if (!_viewer.profile) return record;
    record.favorite = _shelf.favorites.count(record.id) > 0;
    if (const auto reading = _shelf.readings.find(record.id); reading != _shelf.readings.end()) {
        record.lastReadPageId = reading->second.lastPageId;
        record.lastReadPageNumber = LastPageNumber(record.id);
    }
    return record;
}

// Keeps the order of the ids and repeats a repeated id. Books the viewer may not open are left out
// without an error, so the answer can be shorter than the request.
std::vector<QuillaneAPI::Book> LibraryQueries::ByIds(const std::vector<std::uint32_t>& ids) const {
    std::vector<QuillaneAPI::Book> books;
    for (const std::uint32_t id : ids)
        if (const CatalogueBook* book = Visible(id)) books.push_back(Personal(*book));
    return books;
}

// Finds the greatest book in one pass. The featured flag only ranks first, so when no book carries
// it the newest published one is chosen; the result is empty only when nothing is published.
std::optional<QuillaneAPI::Book> LibraryQueries::Featured() const {
    const CatalogueBook* chosen = nullptr;
    for (const CatalogueBook& book : _catalogue.Books())
        if (book.published &&
            (!chosen || std::make_tuple(book.featured, book.addedAt, book.record.id) >
                            std::make_tuple(chosen->featured, chosen->addedAt, chosen->record.id)))
            chosen = &book;
    if (!chosen) return std::nullopt;
    return Personal(*chosen);
}

// Pages through the books that `keep` accepts, in catalogue order. Despite the name it doesn't
// test the published flag, so each `keep` must. The limit is taken as it is and 0 gives an empty
// list, which is why client limits go through PageSize first.
template <class TKeep>
std::vector<QuillaneAPI::Book> LibraryQueries::PublishedWhere(TKeep keep, std::uint32_t offset,
                                                              std::uint32_t limit) const {
    std::vector<QuillaneAPI::Book> books;
    std::uint32_t skipped = 0;
    for (const CatalogueBook& book : _catalogue.Books()) {
        if (!keep(book)) continue;
        // The offset counts kept books only: offset 2 and limit 3 over six matches give the third
        // to the fifth.
        if (skipped++ < offset) continue;
        if (books.size() == limit) break;
        books.push_back(Personal(book));
    }
    return books;
}

std::vector<QuillaneAPI::Category> LibraryQueries::Categories(std::uint32_t offset,
                                                              std::uint32_t limit) const {
    std::vector<QuillaneAPI::Category> categories;
    std::uint32_t skipped = 0;
    for (const LibraryTerm& category : _catalogue.Categories()) {
        if (categories.size() == PageSize(limit)) break;
        auto books = PublishedWhere(
            [&](const CatalogueBook& book) {
                return book.published && book.categories.count(category.id) > 0;
            },
            0, static_cast<std::uint32_t>(LibraryLimits::BOOKS_PER_CATEGORY));
        // An empty category is dropped before it is counted, so offsets run over the categories a
        // client can see. With A empty and B, C, D filled, offset 1 starts at C.
        if (books.empty() || skipped++ < offset) continue;
        categories.push_back(
            {std::to_string(category.id), category.identifier, category.name, std::move(books)});
    }
    return categories;
}

std::vector<QuillaneAPI::Book> LibraryQueries::InCategory(std::uint32_t categoryId, std::uint32_t offset,
                                                          std::uint32_t limit) const {
    return PublishedWhere(
        [&](const CatalogueBook& book) { return book.published && book.categories.count(categoryId) > 0; },
        offset, PageSize(limit));
}

std::vector<QuillaneAPI::Book> LibraryQueries::OfPublisher(std::uint32_t publisherId, std::uint32_t offset,
                                                           std::uint32_t limit) const {
    return PublishedWhere(
        [&](const CatalogueBook& book) { return book.published && book.publishers.count(publisherId) > 0; },
        offset, PageSize(limit));
}

std::vector<QuillaneAPI::Book> LibraryQueries::Unpublished(std::uint32_t offset, std::uint32_t limit) const {
    // Asks for the previewing profile itself; another profile of the same account gets an empty
    // list, though Visible lets it open such books by id.
    if (!_viewer.previewProfile) return {};
    return PublishedWhere([](const CatalogueBook& book) { return !book.published; }, offset, PageSize(limit));
}

std::vector<QuillaneAPI::Book> LibraryQueries::SimilarTo(const CatalogueBook& book) const {
    std::vector<std::pair<std::size_t, const CatalogueBook*>> scored;
    for (const CatalogueBook& other : _catalogue.Books()) {
        if (!other.published || other.record.id == book.record.id) continue;
        // A weighted sum, not a strict ranking: one shared category and one shared person give 5,
        // two shared collections give 4. Reading level 0 matches nothing, not even another 0.
        const std::size_t score = 4 * Shared(book.categories, other.categories) +
                                  2 * Shared(book.collections, other.collections) +
                                  Shared(book.people, other.people) +
                                  (book.readingLevel != 0 && book.readingLevel == other.readingLevel ? 1 : 0);
        scored.emplace_back(score, &other);
    }
    // Books with score 0 stay in, so the list is filled up with the newest ones when few are
    // related.
    std::sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(a.first, a.second->addedAt, a.second->record.id) >
               std::make_tuple(b.first, b.second->addedAt, b.second->record.id);
    });
    std::vector<QuillaneAPI::Book> books;
    for (const auto& [score, other] : scored) {
        if (books.size() == LibraryLimits::SIMILAR_BOOKS) break;
        books.push_back(Personal(*other));
    }
    return books;
}

std::vector<QuillaneAPI::Book> LibraryQueries::Recommended() const {
    const auto fits = [&](const CatalogueBook& book) {
        if (!_viewer.profile) return true;
        const int age = _viewer.profile->age;
        // Both bounds are inclusive and a missing one is open: 4 to 6 admits ages 4, 5 and 6.
        return (!book.ageMin || age >= *book.ageMin) && (!book.ageMax || age <= *book.ageMax);
    };
    std::vector<const CatalogueBook*> chosen;
    for (const CatalogueBook& book : _catalogue.Books())
        if (book.published && fits(book) && !_shelf.readings.count(book.record.id)) chosen.push_back(&book);
    std::sort(chosen.begin(), chosen.end(),
              [](const CatalogueBook* a, const CatalogueBook* b) { return Precedence(*a) > Precedence(*b); });
    std::vector<QuillaneAPI::Book> books;
    for (const CatalogueBook* book : chosen) {
        if (books.size() == LibraryLimits::RECOMMENDED_BOOKS) break;
        books.push_back(Personal(*book));
    }
    return books;
}

std::vector<QuillaneAPI::Book> LibraryQueries::Ongoing() const {
    std::vector<std::pair<std::int64_t, const CatalogueBook*>> begun;
    for (const auto& [bookId, reading] : _shelf.readings) {
        const CatalogueBook* book = Visible(bookId);
        // A book of 12 pages is ongoing up to page 11 and finished at 12.
        if (book && LastPageNumber(bookId) < static_cast<std::uint32_t>(book->record.numberOfPages))
            begun.emplace_back(reading.updatedAt, book);
    }
    std::sort(begun.begin(), begun.end(), [](const auto& a, const auto& b) {
        return std::make_pair(a.first, a.second->record.id) > std::make_pair(b.first, b.second->record.id);
    });
    std::vector<QuillaneAPI::Book> books;
    for (const auto& [when, book] : begun)
        books.push_back(Personal(*book));
    return books;
}

std::vector<QuillaneAPI::Book> LibraryQueries::Favorites() const {
    // The order is the one the shelf brings; Visible still applies, so a favourite that is no
    // longer published disappears for ordinary viewers.
    return ByIds(_shelf.favoritesByDate);
}

} // namespace Quillane::Server
