/*
 * Sends the library's requests to the backend with JSON bodies and returns each answer as a
 * LibraryTask. The public methods pack their arguments into a body and go through CallFor, Books
 * or Done, which all rest on Call for the HTTP exchange. Call yields the raw text; CallFor parses
 * it into a typed value, while Done only reports success. Tasks are returned before the answer is
 * in, so callers have to wait or subscribe, and check failed() before reading the result.
 */
#include "library/QuillaneLibraryAPI.h"

#include "backend/BackendConfig.h"
#include "backend/BackendHttp.h"
#include "backend/ConnectionErrorModal.h"
#include "library/LibraryAnswer.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/HttpClient.h"

#include <optional>
#include <utility>

namespace Quillane {

namespace {

constexpr std::size_t LOGGED_ANSWER = 300; // characters of an unreadable answer kept in the log

// The scene's name is looked up when the retry runs, not when the error is shown, so it restarts
// whichever scene is active by then.
void ReloadActiveScene() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().name());
}

// An answer that cannot be read: the modal's retry starts the scene over, the task fails.
void Unreadable(const std::string& action, const std::string& text, const std::string& reason) {
    // Up to 300 characters are logged whole; a longer answer is cut there and ends in an ellipsis.
    const std::string shown = text.size() > LOGGED_ANSWER ? text.substr(0, LOGGED_ANSWER) + "…" : text;
    Log::Error("{}: cannot parse response: {} // reason : {}", action, shown, reason);
    // Without a modal the error is only logged. Failing the task is left to the caller.
    if (ConnectionErrorModal* modal = ConnectionErrorModal::Instance()) modal->ShowError(&ReloadActiveScene);
}

// Links the raw call to a typed task. Copies of a task share one state, so the copy captured by
// the handler settles the one returned here. The action is copied into a string because the
// handler runs later, but listMember stays a view: its text must last until the answer comes, as
// the string literals passed here do.
template <class T>
LibraryTask<T> CallFor(std::string_view action, std::string json,
                       std::optional<std::string_view> listMember) {
    LibraryTask<T> task;
    QuillaneLibraryAPI::Call(action, std::move(json))
        .Then([task, action = std::string(action), listMember](const LibraryTask<std::string>& call) {
            // A failed call already carries its full message, so it is passed on unchanged and no
            // parsing is tried.
            if (call.failed()) return task.Fail(call.error());
            try {
                task.Complete(LibraryAnswer::Read<T>(call.result(), listMember));
            } catch (const LibraryAnswer::Refused& refused) {
                // A refusal is handled ahead of the general case, so it fails the task with the
                // refusal's own text and brings up neither the log entry nor the modal.
                task.Fail(QuillaneLibraryAPI::LOAD_ERROR + std::string(refused.what()));
            } catch (const std::exception& error) {
                // The modal is raised before the task fails, so it is already up when the task's
                // subscribers run.
                Unreadable(action, call.result(), error.what());
                task.Fail("cannot parse response: " + std::string(error.what()));
            }
        });
    return task;
}

// For the calls whose answer holds its list under "books". Any body type works as long as
// Serialize accepts it.
template <class Body> QuillaneLibraryAPI::BooksTask Books(std::string_view action, const Body& body) {
    return CallFor<QuillaneAPI::BooksList>(action, Serialize(body), "books");
}

// For calls that only change something. The answer's text isn't read and the task never completes
// with false: failure shows in failed() and error(), not in the value.
LibraryTask<bool> Done(std::string_view action, std::string json) {
    LibraryTask<bool> task;
    QuillaneLibraryAPI::Call(action, std::move(json)).Then([task](const LibraryTask<std::string>& call) {
        if (call.failed())
            task.Fail(call.error());
        else
            task.Complete(true);
    });
    return task;
}

} // namespace

std::string QuillaneLibraryAPI::uri() {
    // Ends in a slash because Call appends the action's name directly. It is put together on each
    // call, so it follows the current base address.
    return BackendConfig::BaseUrl() + "api/digital_library/";
}

LibraryTask<std::string> QuillaneLibraryAPI::Call(std::string_view action, std::string json) {
    LibraryTask<std::string> task;
    // The address is built before Call returns, so the action's view needs to stay valid only
    // during this call.
    HttpRequest request = BackendHttp::Build(uri() + std::string(action) + EXT, std::move(json));
    HttpClient::Main().Send(std::move(request), [task](HttpResponse response) {
        // Failures to connect are told apart from HTTP error statuses, but both begin with
        // LOAD_ERROR. A status without a text of its own is named by number, so a bare 404 ends in
        // "HTTP 404".
        if (response.networkError) return task.Fail(LOAD_ERROR + response.error);
        if (response.isHttpError())
            return task.Fail(LOAD_ERROR + (response.error.empty() ? "HTTP " + std::to_string(response.status)
                                                                  : response.error));
        task.Complete(std::move(response.body));
    });
    return task;
}

QuillaneLibraryAPI::BookTask QuillaneLibraryAPI::GetBook(std::uint32_t bookId) {
    // A single book is read without a list member, hence the nullopt.
    return CallFor<QuillaneAPI::Book>(GET_BOOK, Serialize(QuillaneAPI::BookGetBody{bookId}), std::nullopt);
}

QuillaneLibraryAPI::BooksTask QuillaneLibraryAPI::GetBooksByIds(const std::vector<std::uint32_t>& bookIds) {
    return Books(GET_BOOKS_BY_IDS, QuillaneAPI::BooksByIdsGetBody{bookIds});
}

QuillaneLibraryAPI::BooksTask QuillaneLibraryAPI::GetSimilarBooks(std::uint32_t profileId,
                                                                  std::uint32_t bookId) {
    // The body is filled by position and both ids have the same type, so swapping them would still
    // compile.
    return Books(GET_SIMILAR_BOOK, QuillaneAPI::SimilarBooksGetBody{profileId, bookId});
}

QuillaneLibraryAPI::BookTask QuillaneLibraryAPI::GetFeaturedBook() {
    // This request takes no arguments, and its body is an empty string, not an empty JSON object.
    return CallFor<QuillaneAPI::Book>(GET_FEATURED_BOOK, {}, std::nullopt);
}

LibraryTask<QuillaneAPI::CategoriesList>
QuillaneLibraryAPI::GetCategories(std::int32_t profileId, std::uint32_t offset, std::uint32_t limit) {
    return CallFor<QuillaneAPI::CategoriesList>(
        GET_CATEGORIES, Serialize(QuillaneAPI::CategoriesGetBody{profileId, offset, limit}), "categories");
}

LibraryTask<QuillaneAPI::CategoriesList>
QuillaneLibraryAPI::GetCategories(std::uint32_t profileId, std::uint32_t offset, std::uint32_t limit) {
    // The cast selects the signed overload; without it this function would call itself forever.
    // Ids above 2147483647 would turn negative.
    return GetCategories(static_cast<std::int32_t>(profileId), offset, limit);
}

QuillaneLibraryAPI::BooksTask QuillaneLibraryAPI::GetBooksByCategory(std::uint32_t categoryId,
                                                                     std::int32_t profileId,
                                                                     std::uint32_t offset,
                                                                     std::uint32_t limit) {
    // The category comes before the profile in this body, the reverse of the order in the
    // similar-books request.
    return Books(GET_BOOKS_BY_CATEGORY,
                 QuillaneAPI::BooksByCategoryGetBody{categoryId, profileId, offset, limit});
}

QuillaneLibraryAPI::BooksTask QuillaneLibraryAPI::GetBooksByCategory(std::uint32_t categoryId,
                                                                     std::uint32_t profileId,
                                                                     std::uint32_t offset,
                                                                     std::uint32_t limit) {
    return GetBooksByCategory(categoryId, static_cast<std::int32_t>(profileId), offset, limit);
}

QuillaneLibraryAPI::BooksTask QuillaneLibraryAPI::GetBooksByPublisher(std::uint32_t publisherId,
                                                                      std::int32_t profileId,
                                                                      std::uint32_t offset,
                                                                      std::uint32_t limit) {
    // Same layout as the category request, with the publisher's id in first place.
    return Books(GET_BOOKS_BY_PUBLISHER,
                 QuillaneAPI::BooksByPublisherGetBody{publisherId, profileId, offset, limit});
}

QuillaneLibraryAPI::BooksTask QuillaneLibraryAPI::GetBooksByPublisher(std::uint32_t publisherId,
                                                                      std::uint32_t profileId,
                                                                      std::uint32_t offset,
                                                                      std::uint32_t limit) {
    return GetBooksByPublisher(publisherId, static_cast<std::int32_t>(profileId), offset, limit);
}

QuillaneLibraryAPI::BooksTask QuillaneLibraryAPI::GetRecommendedReading(std::uint32_t profileId) {
    return Books(GET_RECOMMENDED_READINGS, QuillaneAPI::RecommendedReadingsGetBody{profileId});
}

QuillaneLibraryAPI::BooksTask QuillaneLibraryAPI::GetOngoingReading(std::uint32_t profileId) {
    return Books(GET_ONGOING_READINGS, QuillaneAPI::OngoingReadingsGetBody{profileId});
}

LibraryTask<bool> QuillaneLibraryAPI::IncrementPageRead(std::uint32_t profileId,
                                                        const std::vector<std::uint32_t>& pageIds) {
    // All the pages go out in one request. An empty list is sent too, since nothing here checks
    // for it.
    return Done(INCREMENT_PAGE_READ, Serialize(QuillaneAPI::IncrementPageReadSetBody{profileId, pageIds}));
}

LibraryTask<bool> QuillaneLibraryAPI::SetFavoriteBook(std::uint32_t profileId, std::uint32_t bookId,
                                                      bool favorite) {
    // Sends the wanted state, not a request to flip it, so repeating the call asks for the same
    // outcome.
    return Done(SET_FAVORITE_BOOK, Serialize(QuillaneAPI::FavoriteBookSetBody{profileId, bookId, favorite}));
}

QuillaneLibraryAPI::BooksTask QuillaneLibraryAPI::GetFavoritesBooks(std::uint32_t profileId) {
    return Books(GET_FAVORITE_BOOK, QuillaneAPI::FavoritesGetBody{profileId});
}

QuillaneLibraryAPI::BooksTask
QuillaneLibraryAPI::GetUnpublishedBooks(std::int32_t profileId, std::uint32_t offset, std::uint32_t limit) {
    return Books(GET_UNPUBLISHED_BOOKS, QuillaneAPI::UnpublishedBooksGetBody{profileId, offset, limit});
}

QuillaneLibraryAPI::BooksTask
QuillaneLibraryAPI::GetUnpublishedBooks(std::uint32_t profileId, std::uint32_t offset, std::uint32_t limit) {
    // As with the other unsigned overloads, the cast leads to the signed version, which does the
    // sending.
    return GetUnpublishedBooks(static_cast<std::int32_t>(profileId), offset, limit);
}

} // namespace Quillane
