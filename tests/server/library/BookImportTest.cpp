/*
 * Runs the add-book and list-books admin commands beside a live server, with the storage backend
 * as the test parameter. Test books are written as folders, imported with AddBook, and then
 * checked through the command's exit code and output, the listing, the files in the library
 * directory and the server's HTTP answers. One test spoils books in many ways and expects no trace
 * of them; the other replaces a book and expects the reading progress to carry over.
 */
#include "Backend.h"
#include "LibraryTestClient.h"
#include "ServerProcess.h"
#include "TemporaryDirectory.h"
#include "TestBooks.h"

#include <functional>

namespace Quillane::Testing {
namespace {

using namespace QuillaneAPI;

// The admin command on a server of its own, running while books come in.
class BookImportTest : public ::testing::TestWithParam<Backend> {
protected:
    BookImportTest() : _server(Options()), _family(NewFamily(_api)) {}

    // Runs in the constructor's initializer list before _server exists, so it may use only the
    // test parameter and members declared ahead of _server.
    ServerProcess::Options Options() {
        ServerProcess::Options options;
        options.dev = true;
        options.databasePath = NewDatabase(GetParam(), _directory);
        return options;
    }

    // Answers the command's exit code, which the tests expect to be 0 for an import and 1 for a
    // refusal. The text it prints lands in output.
    int AddBook(const std::filesystem::path& folder, std::string* output) {
        return _server.Admin({"add-book", folder.string()}, "", output);
    }
    std::string Listing() {
        std::string listing;
        _server.Admin({"list-books"}, "", &listing);
        return listing;
    }
    RawAnswer GetBook(std::uint32_t id) { return CallAction(_api, "get_book", BookGetBody{id}, _family.key); }

    // The order of these members matters. Options() puts the database under _directory, _api needs
    // the port of _server, and NewFamily needs _api. Destruction runs in reverse, so the server
    // goes before the directories it uses.
    TemporaryDirectory _directory;
    TemporaryDirectory _sources;
    ServerProcess _server;
    ApiClient _api{_server.Port()};
    Family _family;
};
QUILLANE_STORAGE_SUITE(BookImportTest);

TEST_P(BookImportTest, ARefusedBookChangesNothing) {
    std::string output;
    // One good book goes in first, so the listing and the file count have contents that a refused
    // book could disturb.
    ASSERT_EQ(AddBook(WriteTestBook(_sources.Path(), {}), &output), 0) << output;
    const std::string before = Listing();
    const auto libraryFiles = [&] {
        // Counts the direct entries of the library directory; a default-constructed iterator marks
        // the end.
        return std::distance(std::filesystem::directory_iterator(_server.LibraryDirectory()),
                             std::filesystem::directory_iterator());
    };
    const auto filesBefore = libraryFiles();
    std::filesystem::create_symlink("/etc/hostname", _sources.Path() / "outside.png");

    struct Case {
        const char* what;
        // Receives both the folder and the manifest, as some rows damage files, others change
        // fields, and a few do both.
        std::function<void(const std::filesystem::path&, BookManifest&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"a path out of the folder", [](auto&, BookManifest& m) { m.pdf = "../outside.pdf"; },
         "must be a path inside"},
        {"an absolute path", [](auto&, BookManifest& m) { m.cover = "/etc/hostname"; },
         "must be a path inside"},
        {"a link out of the folder",
         [&](const std::filesystem::path& folder, BookManifest& m) {
             // The link itself sits in the book's folder but resolves outside it, so checking the
             // written path alone would let it through.
             std::filesystem::create_symlink(_sources.Path() / "outside.png", folder / "link.png");
             m.cover = "link.png";
         },
         "not a file inside"},
        {"a missing file", [](auto&, BookManifest& m) { m.cover = "nothing.png"; }, "does not exist"},
        {"a picture called a PDF",
         [](const std::filesystem::path& folder, BookManifest& m) {
             // The extension is right and the bytes are still those of a picture, so the refusal
             // has to come from the contents.
             std::filesystem::copy_file(folder / "cover.png", folder / "fake.pdf");
             m.pdf = "fake.pdf";
         },
         "is not a PDF file"},
        {"a PDF called a picture",
         [](const std::filesystem::path& folder, BookManifest& m) {
             std::filesystem::copy_file(folder / "book.pdf", folder / "fake.png");
             m.cover = "fake.png";
         },
         "is not a PNG or JPEG picture"},
        {"a page past the PDF's end", [](auto&, BookManifest& m) { m.pages[0].number = 9; },
         "pages lists page 9"},
        {"narration without its words", [](auto&, BookManifest& m) { m.pages[0].transcription.clear(); },
         "needs both audio and transcription"},
        {"words that are not a transcription",
         [](const std::filesystem::path& folder, BookManifest&) {
             // Replaces the words file of the first page with valid JSON whose start_time is text
             // instead of a number.
             std::ofstream(folder / "pages" / "page-1.words.json")
                 << R"({"words":[{"text":"Le","start_time":"soon"}]})";
         },
         "is not a transcription"},
        {"words going back in time",
         [](const std::filesystem::path& folder, BookManifest&) {
             // This one has the right shape and types; it fails because the word ends at 0.5,
             // before it starts at 1.
             std::ofstream(folder / "pages" / "page-1.words.json")
                 << R"({"words":[{"text":"Le","start_time":1,"end_time":0.5}]})";
         },
         "wrong times"},
        {"an EAN with spaces", [](auto&, BookManifest& m) { m.ean = "978 2"; }, "ean"},
        {"no title", [](auto&, BookManifest& m) { m.title.clear(); }, "title is missing"},
        {"ages upside down",
         [](auto&, BookManifest& m) {
             m.age = {"7", "3"};
         },
         "min above max"},
        {"a category without an identifier",
         [](auto&, BookManifest& m) {
             m.categories = {{"Les Animaux", "x"}};
         },
         "identifier"},
    };
    int edition = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestBookSpec spec;
        spec.edition = "spoilt" + std::to_string(++edition);
        const auto folder = WriteTestBook(_sources.Path(), spec);
        BookManifest manifest = ReadManifest(folder);
        c.spoil(folder, manifest);
        // The spoilt manifest has to be written back before the import, since the command reads
        // the folder and not this object.
        WriteManifest(folder, manifest);
        EXPECT_EQ(AddBook(folder, &output), 1);
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
        EXPECT_NE(output.find(folder.string()), std::string::npos) << "the message names the folder";
    }
    // Compared after the whole table has run, so a change left by any of the rows shows here.
    EXPECT_EQ(Listing(), before);
    EXPECT_EQ(libraryFiles(), filesBefore) << "no file of a refused book stays";
    std::ofstream(_sources.Path() / "broken.json") << "{";
    const auto broken = _sources.Path() / "broken";
    std::filesystem::create_directories(broken);
    // The JSON stops in the middle of an object, so there is no manifest whose fields could be
    // checked, and the message has to name the file instead.
    std::ofstream(broken / "book.json") << R"({"ean": "1", "title": )";
    EXPECT_EQ(AddBook(broken, &output), 1);
    EXPECT_NE(output.find("book.json"), std::string::npos) << output;
}

TEST_P(BookImportTest, ANewEditionReplacesTheBookWhileTheServerRuns) {
    std::string output;
    ASSERT_EQ(AddBook(WriteTestBook(_sources.Path(), {}), &output), 0) << output;
    EXPECT_NE(output.find("added: Le chat et la lune (9782000000011, 4 pages, 2 narrated)"),
              std::string::npos)
        << output;
    // Relies on the first book imported into a new database getting id 1.
    const Book first = Read<Book>(GetBook(1));
    ASSERT_EQ(GetFile(_server.Port(), PathOfUrl(first.cover.url)).status, 200);
    // The second page exists in both editions. It is marked as read now, so that the progress can
    // be looked for after the replacement.
    const std::uint32_t keptPage = first.pages[1].id;
    EXPECT_EQ(CallAction(_api, "increment_page_read", IncrementPageReadSetBody{_family.profileId, {keptPage}},
                         _family.key)
                  .status,
              200);

    TestBookSpec second;
    second.edition = "2";
    second.title = "Le chat et la lune (nouvelle édition)";
    // One page fewer than the first edition, which shows that the page count is replaced too.
    second.pages = 3;
    ASSERT_EQ(AddBook(WriteTestBook(_sources.Path(), second), &output), 0) << output;
    EXPECT_NE(output.find("book 1 replaced"), std::string::npos) << output;

    const Book replaced = Read<Book>(GetBook(1));
    EXPECT_EQ(replaced.title, second.title) << "the running server reads the new catalogue";
    EXPECT_EQ(replaced.numberOfPages, 3);
    // Progress was reported against this page id, so a new id for the same page would lose it.
    EXPECT_EQ(replaced.pages[1].id, keptPage);
    EXPECT_NE(replaced.cover.url, first.cover.url) << "new bytes, new URL";
    // The file of the replaced cover must be gone, not just missing from the book's record.
    EXPECT_EQ(GetFile(_server.Port(), PathOfUrl(first.cover.url)).status, 404);
    EXPECT_EQ(GetFile(_server.Port(), PathOfUrl(replaced.cover.url)).status, 200);
    const auto ongoing = Read<std::vector<Book>>(
        CallAction(_api, "get_ongoing_readings", OngoingReadingsGetBody{_family.profileId}, _family.key));
    ASSERT_EQ(ongoing.size(), 1u);
    EXPECT_EQ(ongoing[0].lastReadPageNumber, 2u) << "the page read is still the page read";

    // A stored file gone from the folder is missing, not an error of the server.
    const std::string pdfName = [&] {
        // Takes the first PDF it meets. That is the file behind replaced.pdf only as long as the
        // library holds one book and the old edition's PDF has been removed.
        for (const auto& entry : std::filesystem::directory_iterator(_server.LibraryDirectory()))
            if (entry.path().extension() == ".pdf") return entry.path().filename().string();
        return std::string();
    }();
    std::filesystem::remove(_server.LibraryDirectory() / pdfName);
    EXPECT_EQ(GetFile(_server.Port(), PathOfUrl(replaced.pdf.url)).status, 404);
}

} // namespace
} // namespace Quillane::Testing
