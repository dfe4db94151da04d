/*
 * Exercises the library store through imports of small generated books, then reads the catalogue
 * or a profile's shelf back to see what was kept. BookImport builds a complete import whose file
 * names derive from an edition letter, so a test chooses whether a second import brings the same
 * files or new ones. The fixture creates one account and one profile before each test, because
 * favourites and readings hang on a profile. Tests hold ids rather than rows across imports, since
 * each Catalogue() result is a snapshot that a later import does not update.
 */
#include "StorageTest.h"

#include "storage/LibraryStore.h"

#include <algorithm>

using namespace Quillane::Server;

namespace Quillane::Testing {
namespace {

// The stored name is the digest plus the extension, so two calls with the same digest and
// extension describe the same file. That is how tests make two imports share a file.
StoredFile Stored(const std::string& digest, const std::string& extension, std::uint64_t size = 100) {
    return {digest + "." + extension, size, digest};
}

// A book of `pages` PDF pages, the first two narrated; `edition` changes every file's content.
LibraryBookImport BookImport(const std::string& ean, int pages, const std::string& edition = "a") {
    // The ean goes into the names of the PDF, the cover and the thumbnail but not into those of
    // the narration. Two books of the same edition therefore share "amp30.mp3" and "ajson0.json"
    // for their first page.
    LibraryBookImport import;
    import.book.ean = ean;
    import.book.title = "Le chat et la lune " + ean;
    import.book.description = "Un chat cherche la lune.";
    import.book.ageMin = "3";
    import.book.ageMax = "6";
    import.book.fiction = true;
    import.book.landscape = true;
    import.book.published = true;
    import.book.numberOfPages = pages;
    import.book.keywords = {"chat", "lune"};
    import.terms = {{0, LibraryTermKind::Type, "audio", "Audio"},
                    {0, LibraryTermKind::Category, "animaux", "Les animaux"},
                    { 0,
                      LibraryTermKind::ReadingLevel,
                      "premiers-pas",
                      "Premiers pas" }};
    import.people = {{LibraryRole::Author,
                      { 0,
                        "Lou",
                        "Martin" }},
                     {LibraryRole::Illustrator,
                      { 0,
                        "Jo",
                        "Petit" }},
                     { LibraryRole::Publisher,
                       { 0,
                         "Éditions",
                         "Quillane" } }};
    import.files.push_back({"application/pdf", "pdf", Stored(edition + "pdf" + ean, "pdf"), std::nullopt});
    import.files.push_back({"image/png", "png", Stored(edition + "cover" + ean, "png"),
                            Stored(edition + "thumb" + ean, "png", 10)});
    import.pdf = 0;
    import.cover = 1;
    // Pages are numbered from 0. A book of three pages gets the PDF, the cover, and an mp3 and a
    // json for pages 0 and 1, so 2 + 2 * 2 = 6 files; a book of one page gets 4.
    for (int page = 0; page < pages; ++page) {
        LibraryBookImport::Page entry{page};
        if (page < 2) {
            // The index has to be taken before the push_back, while size() is still the position
            // the new file will have. For page 0 the audio is file 2 and the transcription file 3;
            // for page 1 they are 4 and 5.
            entry.audio = static_cast<int>(import.files.size());
            import.files.push_back(
                {"audio/mpeg", "mp3", Stored(edition + "mp3" + std::to_string(page), "mp3"), {}});
            entry.transcription = static_cast<int>(import.files.size());
            import.files.push_back(
                {"application/json", "json", Stored(edition + "json" + std::to_string(page), "json"), {}});
        }
        import.pages.push_back(entry);
    }
    return import;
}

class LibraryStorageTest : public StorageTest {
protected:
    // The account comes first because the profile is created under it. The last argument is the
    // cap on profiles per account, which leaves room for the sister that one test adds.
    LibraryStorageTest() {
        _account = NewAccount("famille@example.fr");
        _profile = *Progress().CreateProfile(_account, {0, "Léa", 5, 0, 1}, NOW, 4);
    }

    LibraryStore& Library() { return _storage->Library(); }

    // The result points into `rows`, so the rows must outlive it and must contain `id`: the search
    // result is dereferenced without a check.
    const LibraryBookRecord& BookOf(const LibraryCatalogueRows& rows, std::uint32_t id) {
        return *std::find_if(rows.books.begin(), rows.books.end(),
                             [&](const auto& book) { return book.id == id; });
    }

    uint32_t _account = 0;
    uint32_t _profile = 0;
};
QUILLANE_STORAGE_SUITE(LibraryStorageTest);

TEST_P(LibraryStorageTest, AnImportedBookReadsBackWhole) {
    // The version is read before the import so that the test asks for growth, not for a particular
    // starting number.
    const std::int64_t before = Library().CatalogueVersion();
    const LibraryImportResult imported = Library().ImportBook(BookImport("9782000000011", 3), NOW);
    EXPECT_FALSE(imported.replaced);
    // A first import replaces nothing, so it leaves no stored file without a user.
    EXPECT_TRUE(imported.unusedFiles.empty());
    EXPECT_GT(Library().CatalogueVersion(), before);

    const LibraryCatalogueRows rows = Library().Catalogue();
    ASSERT_EQ(rows.books.size(), 1u);
    const LibraryBookRecord& book = rows.books[0];
    EXPECT_EQ(book.id, imported.bookId);
    EXPECT_EQ(book.title, "Le chat et la lune 9782000000011");
    EXPECT_EQ(book.ageMin, "3");
    EXPECT_TRUE(book.fiction);
    EXPECT_TRUE(book.published);
    EXPECT_FALSE(book.featured);
    EXPECT_FALSE(book.firstBlank);
    EXPECT_EQ(book.numberOfPages, 3);
    EXPECT_EQ(book.keywords, (std::vector<std::string>{"chat", "lune"}));
    EXPECT_EQ(book.addedAt, NOW);
    EXPECT_EQ(book.cover2FileId, 0u) << "no second cover";
    ASSERT_EQ(book.pages.size(), 3u);
    EXPECT_EQ(book.pages[2].number, 2);
    // Narration stops after page 1, so the third page shows how an absent file reads back: as id
    // 0, which no real file may then use.
    EXPECT_EQ(book.pages[2].audioFileId, 0u) << "a page without narration";
    EXPECT_NE(book.pages[0].audioFileId, 0u);

    ASSERT_EQ(book.termIds.size(), 3u);
    ASSERT_EQ(rows.terms.size(), 3u);
    EXPECT_EQ(rows.terms[1].kind, LibraryTermKind::Category);
    EXPECT_EQ(rows.terms[1].name, "Les animaux");
    ASSERT_EQ(book.personIds.size(), 3u);
    EXPECT_EQ(book.personIds[2], std::make_pair(LibraryRole::Publisher, 2u))
        << "the house's publisher is id 2";

    // The thumbnail is not a row of its own: it travels inside the cover's row, so the seven
    // stored contents make six rows.
    ASSERT_EQ(rows.files.size(), 6u);
    const auto cover = std::find_if(rows.files.begin(), rows.files.end(),
                                    [&](const LibraryFile& file) { return file.id == book.coverFileId; });
    ASSERT_NE(cover, rows.files.end());
    EXPECT_EQ(cover->mediaType, "image/png");
    // The name is edition "a", then "cover", then the ean, then the extension, exactly as
    // BookImport composed it.
    EXPECT_EQ(cover->content.name, "acover9782000000011.png");
    ASSERT_TRUE(cover->thumbnail);
    EXPECT_EQ(cover->thumbnail->size, 10u);
    const auto pdf = std::find_if(rows.files.begin(), rows.files.end(),
                                  [&](const LibraryFile& file) { return file.id == book.pdfFileId; });
    EXPECT_FALSE(pdf->thumbnail);
}

TEST_P(LibraryStorageTest, ANewEditionKeepsTheBookItsPagesAndWhatWasReadOnThem) {
    const std::uint32_t bookId = Library().ImportBook(BookImport("9782000000011", 3), NOW).bookId;
    const LibraryCatalogueRows first = Library().Catalogue();
    // Index 1 is a page the two-page edition still has, index 2 the one it drops. Both ids are
    // taken now because the second can no longer be looked up after the new import.
    const std::uint32_t page1 = first.books[0].pages[1].id;
    const std::uint32_t page2 = first.books[0].pages[2].id;
    ASSERT_TRUE(Library().SetFavorite(_profile, bookId, true, NOW));
    // The first list holds the pages read, the second pairs a book with the page where reading
    // stopped. Stopping on the page about to vanish is what makes the shelf check at the end
    // meaningful.
    Library().RecordPagesRead(_profile, {page1, page2}, {{bookId, page2}}, NOW);

    // Edition "b" renames every file, so nothing of the first edition can be reused even where a
    // page stays.
    const LibraryImportResult again = Library().ImportBook(BookImport("9782000000011", 2, "b"), NOW + 10);
    EXPECT_TRUE(again.replaced);
    EXPECT_EQ(again.bookId, bookId);
    // Six files plus the cover's thumbnail make seven. The thumbnail counts here because this list
    // is about stored contents, not catalogue rows.
    EXPECT_EQ(again.unusedFiles.size(), 7u) << "every old file and the old thumbnail";

    const LibraryCatalogueRows rows = Library().Catalogue();
    ASSERT_EQ(rows.books.size(), 1u);
    EXPECT_EQ(rows.books[0].addedAt, NOW) << "still the book added first";
    ASSERT_EQ(rows.books[0].pages.size(), 2u);
    EXPECT_EQ(rows.books[0].pages[1].id, page1) << "a page that remains keeps its id";
    // The two-page edition also has six files, since its pages are both narrated. Old rows left
    // behind would raise the count to twelve.
    EXPECT_EQ(rows.files.size(), 6u) << "the old edition's files are gone";
    EXPECT_EQ(Library().TimesRead(_profile, page1), 1);
    EXPECT_EQ(Library().TimesRead(_profile, page2), 0) << "the page that went took its reads";
    const LibraryShelf shelf = Library().Shelf(_profile);
    EXPECT_TRUE(shelf.favorites.count(bookId));
    EXPECT_TRUE(shelf.readings.empty()) << "its last page went with the page";
}

TEST_P(LibraryStorageTest, FilesSharedByTwoBooksStayWhileOneUsesThem) {
    LibraryBookImport first = BookImport("9782000000011", 1);
    LibraryBookImport second = BookImport("9782000000028", 1);
    // This copies the thumbnail along with the cover, so both contents now have two users.
    second.files[1] = first.files[1]; // the same cover
    Library().ImportBook(first, NOW);
    Library().ImportBook(second, NOW);
    // The second book moves to another cover under the same ean, which makes this import a
    // replacement that lets go of the shared one. The list of unused files must then leave out a
    // name the first book still refers to.
    second.files[1].content = Stored("othercover", "png");
    second.files[1].thumbnail = std::nullopt;
    const LibraryImportResult replaced = Library().ImportBook(second, NOW);
    EXPECT_TRUE(std::find(replaced.unusedFiles.begin(), replaced.unusedFiles.end(),
                          first.files[1].content.name) == replaced.unusedFiles.end())
        << "the first book still shows that cover";
}

TEST_P(LibraryStorageTest, TheSameBookAgainKeepsItsFilesAndTheirIds) {
    Library().ImportBook(BookImport("9782000000011", 3), NOW);
    const LibraryCatalogueRows before = Library().Catalogue();
    const LibraryImportResult again = Library().ImportBook(BookImport("9782000000011", 3), NOW + 60);
    EXPECT_TRUE(again.replaced);
    EXPECT_TRUE(again.unusedFiles.empty());
    const LibraryCatalogueRows after = Library().Catalogue();
    ASSERT_EQ(after.files.size(), before.files.size());
    // Comparing by index also requires the catalogue to list the files in the same order both
    // times, not just to hold the same set of ids.
    for (std::size_t i = 0; i < after.files.size(); ++i)
        EXPECT_EQ(after.files[i].id, before.files[i].id) << "so its URLs stay the same";
    EXPECT_EQ(after.books[0].coverFileId, before.books[0].coverFileId);
}

TEST_P(LibraryStorageTest, OneFeaturedBookAtATime) {
    LibraryBookImport first = BookImport("9782000000011", 1);
    first.book.featured = true;
    const std::uint32_t firstId = Library().ImportBook(first, NOW).bookId;
    // The second book asks for the flag while the first still has it. The later import wins and
    // takes the flag away from the earlier book, whose own import is not repeated.
    LibraryBookImport second = BookImport("9782000000028", 1);
    second.book.featured = true;
    const std::uint32_t secondId = Library().ImportBook(second, NOW).bookId;
    const LibraryCatalogueRows rows = Library().Catalogue();
    EXPECT_FALSE(BookOf(rows, firstId).featured);
    EXPECT_TRUE(BookOf(rows, secondId).featured);
}

TEST_P(LibraryStorageTest, FavoritesAndReadingsArePerProfile) {
    const std::uint32_t first = Library().ImportBook(BookImport("9782000000011", 4), NOW).bookId;
    const std::uint32_t second = Library().ImportBook(BookImport("9782000000028", 2), NOW).bookId;
    const std::uint32_t sister = *Progress().CreateProfile(_account, {0, "Zoé", 4, 0, 2}, NOW, 4);

    EXPECT_TRUE(Library().SetFavorite(_profile, first, true, NOW));
    EXPECT_TRUE(Library().SetFavorite(_profile, second, true, NOW + 5));
    EXPECT_TRUE(Library().SetFavorite(_profile, second, true, NOW + 9)) << "twice is still once";
    EXPECT_FALSE(Library().SetFavorite(_profile, 999999, true, NOW)) << "no such book";
    EXPECT_TRUE(Library().SetFavorite(sister, first, true, NOW));
    // The sister adds and then removes the same book that the first profile keeps, so a removal
    // that ignored the profile would show up in the first shelf below.
    EXPECT_TRUE(Library().SetFavorite(sister, first, false, NOW));

    const LibraryCatalogueRows rows = Library().Catalogue();
    const auto& pages = BookOf(rows, first).pages;
    Library().RecordPagesRead(_profile, {pages[0].id, pages[1].id}, {{first, pages[1].id}}, NOW);
    // The unknown page id is passed over without spoiling the rest of the call: page 1 still
    // reaches its second read and the bookmark still moves to page 2.
    Library().RecordPagesRead(_profile, {pages[1].id, pages[2].id, 999999}, {{first, pages[2].id}}, NOW + 60);
    EXPECT_EQ(Library().TimesRead(_profile, pages[1].id), 2);
    EXPECT_EQ(Library().TimesRead(sister, pages[1].id), 0);

    const LibraryShelf shelf = Library().Shelf(_profile);
    // The second book was marked at NOW + 5 and again at NOW + 9, the first at NOW, so the order
    // is the same whichever of the two later dates is kept.
    EXPECT_EQ(shelf.favoritesByDate, (std::vector<std::uint32_t>{second, first})) << "the newest first";
    // A book has a single reading per profile: the second call moves it to the new page and date
    // instead of adding another.
    ASSERT_EQ(shelf.readings.size(), 1u);
    EXPECT_EQ(shelf.readings.at(first).lastPageId, pages[2].id);
    EXPECT_EQ(shelf.readings.at(first).updatedAt, NOW + 60);
    const LibraryShelf sisters = Library().Shelf(sister);
    EXPECT_TRUE(sisters.favorites.empty());
    EXPECT_TRUE(sisters.readings.empty());
}

TEST_P(LibraryStorageTest, TheCatalogueSurvivesARestart) {
    Library().ImportBook(BookImport("9782000000011", 2), NOW);
    const std::int64_t version = Library().CatalogueVersion();
    // The version has to come from the database: a counter restarted with the storage would differ
    // from the value read before.
    Reopen();
    EXPECT_EQ(Library().CatalogueVersion(), version);
    EXPECT_EQ(Library().Catalogue().books.size(), 1u);
}

} // namespace
} // namespace Quillane::Testing
