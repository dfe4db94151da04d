/*
 * Imports the books found in the build's books directory with one add-book command, then reads
 * them back over HTTP with a new family's key. It checks the featured book and the number of
 * categories, then fetches each listed book and requests its PDF, its pictures and the audio and
 * words of its pages. A missing file or a wrong content type therefore shows up under the title of
 * its book.
 */
#include "LibraryTestClient.h"
#include "ServerProcess.h"

#include <algorithm>

namespace Quillane::Testing {
namespace {

using namespace QuillaneAPI;

// The house's own books, as the build makes them (build/books), imported into a real server and
// read back as a family's game would.
TEST(HouseBooks, TheBuiltLibraryImportsAndServesEveryFile) {
    ServerProcess server(ServerWithFixtureContent());
    std::vector<std::string> arguments = {"add-book"};
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "books"))
        arguments.push_back(entry.path().string());
    // Directory iteration has no set order, so the folders are sorted to import them in the same
    // order each time. The first element is the command's name and has to stay in front.
    std::sort(arguments.begin() + 1, arguments.end());
    std::string output;
    ASSERT_EQ(server.Admin(arguments, "", &output), 0) << output;

    ApiClient api(server.Port());
    const Family family = NewFamily(api);
    const Book featured = Read<Book>(CallAction(api, "get_featured_book", EmptyBody{}, family.key));
    EXPECT_EQ(featured.title, "Lili et le lama");
    EXPECT_TRUE(featured.readToMe());
    const auto categories = Read<std::vector<Category>>(
        CallAction(api, "get_categories",
                   CategoriesGetBody{static_cast<std::int32_t>(family.profileId), 0, 30}, family.key));
    EXPECT_GE(categories.size(), 4u);
    // Publisher 2, no profile (-1), from offset 0 and at most 30 books, so a longer list would be
    // checked only up to that limit.
    const auto house = Read<std::vector<Book>>(
        CallAction(api, "get_books_by_publisher", BooksByPublisherGetBody{2, -1, 0, 30}, family.key));
    ASSERT_GE(house.size(), 8u);

    for (const Book& listed : house) {
        SCOPED_TRACE(listed.title);
        const Book book = Read<Book>(CallAction(api, "get_book", BookGetBody{listed.id}, family.key));
        // The cover is requested twice, once as stored and once with the thumb query, and both
        // answers must be PNG.
        const std::pair<std::string, const char*> files[] = {{book.pdf.url, "application/pdf"},
                                                             {book.cover.url, "image/png"},
                                                             {book.cover.url + "?thumb", "image/png"},
                                                             {book.featureCover.url, "image/png"}};
        for (const auto& [url, type] : files) {
            const FileAnswerSeen file = GetFile(server.Port(), PathOfUrl(url));
            EXPECT_EQ(file.status, 200) << url;
            EXPECT_EQ(file.Header("Content-Type"), type) << url;
        }
        ASSERT_EQ(book.pages.size(), static_cast<std::size_t>(book.numberOfPages));
        for (const BookPage& page : book.pages) {
            // Stops the test at a page without narration, before its audio and words URLs are
            // used.
            ASSERT_TRUE(page.hasAudio()) << "page " << page.number;
            EXPECT_EQ(GetFile(server.Port(), PathOfUrl(page.audio.url)).Header("Content-Type"), "audio/mpeg");
            const auto words =
                Parse<BookPageJSON>(GetFile(server.Port(), PathOfUrl(page.json.url)).body).words;
            EXPECT_FALSE(words.empty()) << "page " << page.number;
        }
    }
}

} // namespace
} // namespace Quillane::Testing
