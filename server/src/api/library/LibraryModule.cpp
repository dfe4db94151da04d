/*
 * Builds the library's parts from the server's context and puts them on the router. One catalogue
 * cache feeds both the actions and the file route, so a reload started by either serves both.
 * Constructing the module is what registers the routes, and their handlers lead back to its
 * members, so it has to stay alive, at the same address, for as long as the router may call them.
 */
#include "api/library/LibraryModule.h"

#include "api/library/LibraryFilePath.h"
#include "api/library/LibraryFileService.h"
#include "api/library/LibraryService.h"

namespace Quillane::Server {

namespace {

class LibraryModule : public ServerModule {
public:
    explicit LibraryModule(ServerContext& context)
        : _access(context.auth, context.progress, context.config.libraryPreviewProfiles),
          _catalogues(context.library, context.config),
          _service(_access, _catalogues, context.library, context.clock),
          _files(_catalogues, context.config.libraryDirectory) {
        // Comes last, when each object a route leads to has been built.
        RegisterRoutes(context.router);
    }

private:
    void RegisterRoutes(Router& router) {
        // The actions are POST routes under this prefix; the files are the one GET, under a route
        // of their own.
        const std::string actions = "/api/digital_library/";
        router.Post(actions + "get_book.php", _service, &LibraryService::GetBook);
        router.Post(actions + "get_books_by_ids.php", _service, &LibraryService::GetBooksByIds);
        router.Post(actions + "get_similar_books.php", _service, &LibraryService::GetSimilarBooks);
        router.Post(actions + "get_featured_book.php", _service, &LibraryService::GetFeaturedBook);
        router.Post(actions + "get_categories.php", _service, &LibraryService::GetCategories);
        router.Post(actions + "get_books_by_category.php", _service, &LibraryService::GetBooksByCategory);
        router.Post(actions + "get_books_by_publisher.php", _service, &LibraryService::GetBooksByPublisher);
        router.Post(actions + "get_recommended_readings.php", _service,
                    &LibraryService::GetRecommendedReadings);
        router.Post(actions + "get_ongoing_readings.php", _service, &LibraryService::GetOngoingReadings);
        router.Post(actions + "increment_page_read.php", _service, &LibraryService::IncrementPageRead);
        router.Post(actions + "set_favorite_book.php", _service, &LibraryService::SetFavoriteBook);
        router.Post(actions + "get_favorite_books.php", _service, &LibraryService::GetFavoriteBooks);
        router.Post(actions + "get_unpublished_books.php", _service, &LibraryService::GetUnpublishedBooks);
        // The handler gets what follows ROUTE, so `rest` starts at the file's id, as
        // LibraryFilePath::Parse expects it.
        router.GetUnder(LibraryFilePath::ROUTE,
                        [this](std::string_view rest, std::string_view query, const RequestContext& request) {
                            return _files.Get(rest, query, request);
                        });
    }

    // Members are built in the order of these declarations, whatever the order of the
    // constructor's list. The access and the cache must stay above the two services that are given
    // them, and on the way out they are then destroyed after them.
    LibraryAccess _access;
    LibraryCatalogueCache _catalogues;
    LibraryService _service;
    LibraryFileService _files;
};

} // namespace

// The caller sees only the ServerModule interface. The parts keep references to the authenticator,
// the stores and the configuration taken from the context, so those must outlive the module.
std::unique_ptr<ServerModule> MakeLibraryModule(ServerContext& context) {
    return std::make_unique<LibraryModule>(context);
}

} // namespace Quillane::Server
