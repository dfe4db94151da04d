/*
 * Declares the request handlers of the library and the one template that the reading ones share.
 * Each handler takes a decoded body and the request context, and returns the wire value or throws
 * an ApiError. Answer joins the catalogue snapshot, the viewer and the shelf into a LibraryQueries
 * that lives for a single call, so the service itself keeps no data between requests.
 */
#pragma once

#include "api/library/LibraryAccess.h"
#include "api/library/LibraryCatalogueCache.h"
#include "api/library/LibraryQueries.h"
#include "core/Clock.h"
#include "http/RequestContext.h"
#include "storage/LibraryStore.h"
#include "wire/EmptyBody.h"
#include "wire/ErrorBody.h"
#include "wire/LibraryBodies.h"

#include <vector>

namespace Quillane::Server {

// The digital library's actions ("api/digital_library/<action>.php"). "get_book" and
// "get_featured_book" answer one book; the other reading actions a bare JSON array.
class LibraryService {
public:
    // All four are kept as references and must outlive the service.
    LibraryService(LibraryAccess& access, LibraryCatalogueCache& catalogues, LibraryStore& store,
                   const Clock& clock)
        : _access(access), _catalogues(catalogues), _store(store), _clock(clock) {}

    QuillaneAPI::Book GetBook(const QuillaneAPI::BookGetBody& body, const RequestContext& request);
    std::vector<QuillaneAPI::Book> GetBooksByIds(const QuillaneAPI::BooksByIdsGetBody& body,
                                                 const RequestContext& request);
    std::vector<QuillaneAPI::Book> GetSimilarBooks(const QuillaneAPI::SimilarBooksGetBody& body,
                                                   const RequestContext& request);
    // The body carries nothing; the parameter gives this action the same shape as the others.
    QuillaneAPI::Book GetFeaturedBook(const QuillaneAPI::EmptyBody& body, const RequestContext& request);
    std::vector<QuillaneAPI::Category> GetCategories(const QuillaneAPI::CategoriesGetBody& body,
                                                     const RequestContext& request);
    std::vector<QuillaneAPI::Book> GetBooksByCategory(const QuillaneAPI::BooksByCategoryGetBody& body,
                                                      const RequestContext& request);
    std::vector<QuillaneAPI::Book> GetBooksByPublisher(const QuillaneAPI::BooksByPublisherGetBody& body,
                                                       const RequestContext& request);
    std::vector<QuillaneAPI::Book> GetRecommendedReadings(const QuillaneAPI::RecommendedReadingsGetBody& body,
                                                          const RequestContext& request);
    std::vector<QuillaneAPI::Book> GetOngoingReadings(const QuillaneAPI::OngoingReadingsGetBody& body,
                                                      const RequestContext& request);
    // Records a report of pages as a whole or not at all; success is an ErrorBody left at its
    // defaults.
    QuillaneAPI::ErrorBody IncrementPageRead(const QuillaneAPI::IncrementPageReadSetBody& body,
                                             const RequestContext& request);
    // Sets or clears the mark according to the body's flag, for a book the profile's viewer can
    // open.
    QuillaneAPI::ErrorBody SetFavoriteBook(const QuillaneAPI::FavoriteBookSetBody& body,
                                           const RequestContext& request);
    std::vector<QuillaneAPI::Book> GetFavoriteBooks(const QuillaneAPI::FavoritesGetBody& body,
                                                    const RequestContext& request);
    std::vector<QuillaneAPI::Book> GetUnpublishedBooks(const QuillaneAPI::UnpublishedBooksGetBody& body,
                                                       const RequestContext& request);

private:
    // Runs `answer(queries)` on the current catalogue with the viewer's shelf.
    template <class F> auto Answer(const LibraryViewer& viewer, F&& answer) {
        // Held in a local for the whole call, because the queries keep a reference to the
        // catalogue and pointers into it.
        const auto catalogue = _catalogues.Current();
        // Without a profile the store isn't asked, and the empty shelf leaves favourites and
        // readings empty.
        LibraryShelf shelf = viewer.profile ? _store.Shelf(viewer.profile->id) : LibraryShelf{};
        const LibraryQueries queries(*catalogue, viewer, std::move(shelf));
        // The plain `auto` return type makes this a value. An `answer` must not return pointers or
        // views into the catalogue or the queries, which end with this call.
        return answer(queries);
    }

    LibraryAccess& _access;
    LibraryCatalogueCache& _catalogues;
    LibraryStore& _store;
    const Clock& _clock;
};

} // namespace Quillane::Server
