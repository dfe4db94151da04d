#pragma once

#include "library/LibraryTask.h"
#include "wire/LibraryBodies.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

// The digital library's actions on the backend host (api/digital_library/<action>.php): one POST of a
// JSON body each, any number in flight at once (not the backend's queue), each caller waiting for its
// own task. Calls carry the device's connection key like the backend calls, and time out after the
// backend's time-out (60 s).
//
// An answer is read by its shape: "get_book" and "get_featured_book" answer one object; the other
// reading actions a bare array, read as the list record's one member. An object with an `error`
// member (the service refusing) fails the task with that reason; only an answer that is not JSON of
// the expected shape shows the connection-error modal, whose retry loads the active scene again.
class QuillaneLibraryAPI {
public:
    static constexpr const char* EXT = ".php";
    static constexpr const char* GET_BOOK = "get_book";
    static constexpr const char* GET_BOOKS_BY_IDS = "get_books_by_ids";
    static constexpr const char* GET_SIMILAR_BOOK = "get_similar_books";
    static constexpr const char* GET_FEATURED_BOOK = "get_featured_book";
    static constexpr const char* GET_CATEGORIES = "get_categories";
    static constexpr const char* GET_BOOKS_BY_CATEGORY = "get_books_by_category";
    static constexpr const char* GET_BOOKS_BY_PUBLISHER = "get_books_by_publisher";
    static constexpr const char* GET_RECOMMENDED_READINGS = "get_recommended_readings";
    static constexpr const char* GET_ONGOING_READINGS = "get_ongoing_readings";
    static constexpr const char* INCREMENT_PAGE_READ = "increment_page_read";
    static constexpr const char* SET_FAVORITE_BOOK = "set_favorite_book";
    static constexpr const char* GET_FAVORITE_BOOK = "get_favorite_books";
    static constexpr const char* GET_UNPUBLISHED_BOOKS = "get_unpublished_books";
    static constexpr std::uint32_t QUILLANE_PUBLISHER_ID = 2;
    static constexpr const char* LOAD_ERROR = "LoadData error : ";

    // The backend's base URL joined with "api/digital_library/".
    static std::string uri();

    using BookTask = LibraryTask<QuillaneAPI::Book>;
    using BooksTask = LibraryTask<QuillaneAPI::BooksList>;

    static BookTask GetBook(std::uint32_t bookId);
    static BooksTask GetBooksByIds(const std::vector<std::uint32_t>& bookIds);
    static BooksTask GetSimilarBooks(std::uint32_t profileId, std::uint32_t bookId);
    static BookTask GetFeaturedBook();
    static LibraryTask<QuillaneAPI::CategoriesList> GetCategories(std::int32_t profileId,
                                                                  std::uint32_t offset, std::uint32_t limit);
    static LibraryTask<QuillaneAPI::CategoriesList> GetCategories(std::uint32_t profileId,
                                                                  std::uint32_t offset, std::uint32_t limit);
    static BooksTask GetBooksByCategory(std::uint32_t categoryId, std::int32_t profileId,
                                        std::uint32_t offset, std::uint32_t limit);
    static BooksTask GetBooksByCategory(std::uint32_t categoryId, std::uint32_t profileId,
                                        std::uint32_t offset, std::uint32_t limit);
    static BooksTask GetBooksByPublisher(std::uint32_t publisherId, std::int32_t profileId,
                                         std::uint32_t offset, std::uint32_t limit);
    static BooksTask GetBooksByPublisher(std::uint32_t publisherId, std::uint32_t profileId,
                                         std::uint32_t offset, std::uint32_t limit);
    static BooksTask GetRecommendedReading(std::uint32_t profileId);
    static BooksTask GetOngoingReading(std::uint32_t profileId);
    static LibraryTask<bool> IncrementPageRead(std::uint32_t profileId,
                                               const std::vector<std::uint32_t>& pageIds);
    static LibraryTask<bool> SetFavoriteBook(std::uint32_t profileId, std::uint32_t bookId, bool favorite);
    static BooksTask GetFavoritesBooks(std::uint32_t profileId);
    static BooksTask GetUnpublishedBooks(std::int32_t profileId, std::uint32_t offset, std::uint32_t limit);
    static BooksTask GetUnpublishedBooks(std::uint32_t profileId, std::uint32_t offset, std::uint32_t limit);

    // The answer's text; json empty sends no body. Fails with LOAD_ERROR + the transport's text on a
    // network failure or an HTTP error status.
    static LibraryTask<std::string> Call(std::string_view action, std::string json);
};

} // namespace Quillane
