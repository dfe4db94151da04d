/*
 * Turns each library request into a viewer, checks its ids and runs one LibraryQueries call on the
 * current catalogue. Reading actions pass through Answer, which also loads the profile's shelf;
 * the two writing actions take the catalogue themselves, check against it what the viewer may see,
 * and only then write to the store. Malformed input is refused with 400 and an unknown or hidden
 * item with 404. Where the viewer is resolved in a statement of its own, access is settled before
 * the body's ids and sizes are judged.
 */
#include "api/library/LibraryService.h"

#include "api/library/LibraryLimits.h"
#include "http/ApiError.h"

#include <algorithm>
#include <map>

namespace Quillane::Server {

namespace {

// 0 is never an id: a request naming it is malformed.
void RequireId(std::uint32_t id) {
    if (id == 0) throw ApiError(400, "invalid_request");
}

// Gives the same 404 for a hidden book as for an unknown one, so the answer doesn't reveal that an
// unpublished book exists. The reference points into the catalogue behind `queries` and must not
// outlive it.
const CatalogueBook& RequireVisible(const LibraryQueries& queries, std::uint32_t bookId) {
    RequireId(bookId);
    const CatalogueBook* book = queries.Visible(bookId);
    if (!book) throw ApiError(404, "book_not_found");
    return *book;
}

} // namespace

QuillaneAPI::Book LibraryService::GetBook(const QuillaneAPI::BookGetBody& body,
                                          const RequestContext& request) {
    // No profile is asked for, so the book comes out without favourite or reading marks. The
    // viewer is a temporary that lives until the whole statement ends, which covers the use Answer
    // makes of it.
    return Answer(_access.Viewer(request, std::nullopt), [&](const LibraryQueries& queries) {
        return queries.Personal(RequireVisible(queries, body.id));
    });
}

std::vector<QuillaneAPI::Book> LibraryService::GetBooksByIds(const QuillaneAPI::BooksByIdsGetBody& body,
                                                             const RequestContext& request) {
    const LibraryViewer viewer = _access.Viewer(request, std::nullopt);
    // The size is checked before the ids are walked, which bounds the work a request can cause.
    if (body.booksIds.size() > LibraryLimits::MAX_BOOK_IDS) throw ApiError(400, "too_many_books");
    // One id of 0 refuses the whole request, whereas an unknown or hidden id is merely skipped by
    // ByIds.
    for (const std::uint32_t id : body.booksIds)
        RequireId(id);
    return Answer(viewer, [&](const LibraryQueries& queries) { return queries.ByIds(body.booksIds); });
}

std::vector<QuillaneAPI::Book> LibraryService::GetSimilarBooks(const QuillaneAPI::SimilarBooksGetBody& body,
                                                               const RequestContext& request) {
    return Answer(_access.Viewer(request, LibraryAccess::ProfileOf(body.profileId)),
                  [&](const LibraryQueries& queries) {
                      // The starting book may be an unpublished one for a previewer; the books
                      // suggested for it are published ones.
                      return queries.SimilarTo(RequireVisible(queries, body.bookId));
                  });
}

QuillaneAPI::Book LibraryService::GetFeaturedBook(const QuillaneAPI::EmptyBody&,
                                                  const RequestContext& request) {
    return Answer(_access.Viewer(request, std::nullopt), [&](const LibraryQueries& queries) {
        auto featured = queries.Featured();
        // Reached only when the catalogue has no published book, as Featured falls back to the
        // newest.
        if (!featured) throw ApiError(404, "book_not_found");
        return *featured;
    });
}

std::vector<QuillaneAPI::Category> LibraryService::GetCategories(const QuillaneAPI::CategoriesGetBody& body,
                                                                 const RequestContext& request) {
    return Answer(_access.Viewer(request, LibraryAccess::ProfileOf(body.profileId)),
                  [&](const LibraryQueries& queries) { return queries.Categories(body.offset, body.limit); });
}

std::vector<QuillaneAPI::Book>
LibraryService::GetBooksByCategory(const QuillaneAPI::BooksByCategoryGetBody& body,
                                   const RequestContext& request) {
    const LibraryViewer viewer = _access.Viewer(request, LibraryAccess::ProfileOf(body.profileId));
    RequireId(body.categoryId);
    return Answer(viewer, [&](const LibraryQueries& queries) {
        // Without this check an unknown category would look like one that has no books, since
        // InCategory returns an empty list for both.
        if (!queries.Catalogue().FindCategory(body.categoryId)) throw ApiError(404, "category_not_found");
        return queries.InCategory(body.categoryId, body.offset, body.limit);
    });
}

std::vector<QuillaneAPI::Book>
LibraryService::GetBooksByPublisher(const QuillaneAPI::BooksByPublisherGetBody& body,
                                    const RequestContext& request) {
    const LibraryViewer viewer = _access.Viewer(request, LibraryAccess::ProfileOf(body.profileId));
    RequireId(body.publisherId);
    return Answer(viewer, [&](const LibraryQueries& queries) {
        // Tells an unknown publisher from a known one without published books, which gets an empty
        // list.
        if (!queries.Catalogue().HasPublisher(body.publisherId)) throw ApiError(404, "publisher_not_found");
        return queries.OfPublisher(body.publisherId, body.offset, body.limit);
    });
}

std::vector<QuillaneAPI::Book>
LibraryService::GetRecommendedReadings(const QuillaneAPI::RecommendedReadingsGetBody& body,
                                       const RequestContext& request) {
    return Answer(_access.Viewer(request, LibraryAccess::ProfileOf(body.profileId)),
                  [](const LibraryQueries& queries) { return queries.Recommended(); });
}

std::vector<QuillaneAPI::Book>
LibraryService::GetOngoingReadings(const QuillaneAPI::OngoingReadingsGetBody& body,
                                   const RequestContext& request) {
    return Answer(_access.Viewer(request, LibraryAccess::ProfileOf(body.profileId)),
                  [](const LibraryQueries& queries) { return queries.Ongoing(); });
}

std::vector<QuillaneAPI::Book> LibraryService::GetFavoriteBooks(const QuillaneAPI::FavoritesGetBody& body,
                                                                const RequestContext& request) {
    return Answer(_access.Viewer(request, LibraryAccess::ProfileOf(body.profileId)),
                  [](const LibraryQueries& queries) { return queries.Favorites(); });
}

std::vector<QuillaneAPI::Book>
LibraryService::GetUnpublishedBooks(const QuillaneAPI::UnpublishedBooksGetBody& body,
                                    const RequestContext& request) {
    return Answer(
        _access.Viewer(request, LibraryAccess::ProfileOf(body.profileId)),
        [&](const LibraryQueries& queries) { return queries.Unpublished(body.offset, body.limit); });
}

QuillaneAPI::ErrorBody LibraryService::SetFavoriteBook(const QuillaneAPI::FavoriteBookSetBody& body,
                                                       const RequestContext& request) {
    // The profile is dereferenced below without a check, so this relies on ProfileViewer giving a
    // viewer that has one.
    const LibraryViewer viewer = _access.ProfileViewer(request, body.profileId);
    const auto catalogue = _catalogues.Current();
    // An empty shelf is enough here, because Visible looks only at the catalogue and the viewer.
    // The returned book isn't needed; the call is made for its exceptions.
    RequireVisible(LibraryQueries(*catalogue, viewer, {}), body.bookId);
    // A false from the store is answered like a book that can't be seen.
    if (!_store.SetFavorite(viewer.profile->id, body.bookId, body.favorite, _clock.Now()))
        throw ApiError(404, "book_not_found");
    return {};
}

// The reader reports the pages of a spread; id 0 is a blank page of its own. Each book's last
// page is the highest page of the report, so a child who starts a book again starts its
// progress again too. An unknown page refuses the whole report.
QuillaneAPI::ErrorBody LibraryService::IncrementPageRead(const QuillaneAPI::IncrementPageReadSetBody& body,
                                                         const RequestContext& request) {
    const LibraryViewer viewer = _access.ProfileViewer(request, body.profileId);
    // Counts the report as sent, blank and repeated pages included, and so also bounds the linear
    // search for duplicates below.
    if (body.pages.size() > LibraryLimits::MAX_PAGES_READ) throw ApiError(400, "too_many_pages");
    const auto catalogue = _catalogues.Current();
    const LibraryQueries queries(*catalogue, viewer, {});
    std::vector<std::uint32_t> pages;
    std::map<std::uint32_t, std::pair<std::int32_t, std::uint32_t>> lastByBook; // book → (number, page)
    for (const std::uint32_t pageId : body.pages) {
        if (pageId == 0) continue;
        const auto place = catalogue->FindPage(pageId);
        // Throwing inside the loop is what refuses the report as a whole, as nothing is stored
        // until every page has passed.
        if (!place || !queries.Visible(place->bookId)) throw ApiError(404, "page_not_found");
        // A page repeated in one report is recorded once.
        if (std::find(pages.begin(), pages.end(), pageId) != pages.end()) continue;
        pages.push_back(pageId);
        // The first page of a book makes its entry and later ones replace it only with a higher
        // number. Pages 31 and 30, numbered 8 and 7, leave (8, 31), whatever order they arrive in.
        auto [entry, added] = lastByBook.try_emplace(place->bookId, place->number, pageId);
        if (!added && place->number > entry->second.first) entry->second = {place->number, pageId};
    }
    // The numbers served only for the comparison; the store gets book and page id.
    std::map<std::uint32_t, std::uint32_t> lastPages;
    for (const auto& [book, last] : lastByBook)
        lastPages.emplace(book, last.second);
    // A report of blank pages alone succeeds without a write, leaving the earlier progress as it
    // was.
    if (!pages.empty()) _store.RecordPagesRead(viewer.profile->id, pages, lastPages, _clock.Now());
    return {};
}

} // namespace Quillane::Server
