/*
 * Checks over real HTTP how the server hands out the files of a book: headers, thumbnails, byte
 * ranges, conditional requests, and which paths it refuses. Constructing the fixture makes a new
 * family, asks get_book for the suite's cat book and keeps the answer in _book, whose URLs the
 * tests then fetch. The bodies, picture height and words expected here come from what
 * WriteTestBook writes, so a change there has to be matched here.
 */
#include "LibraryServerTest.h"

namespace Quillane::Testing {
namespace {

using namespace QuillaneAPI;

// The height a PNG declares in its header.
std::uint32_t PngHeight(const std::string& png) {
    // A PNG has an 8-byte signature with "PNG" at bytes 1 to 3, and its header chunk puts the
    // height at bytes 20 to 23, so 24 bytes are needed. Anything shorter or of another kind gives
    // 0, which fails the height checks instead of reading past the end.
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return 0;
    std::uint32_t height = 0;
    // The height is big-endian. For 600 the bytes are 0, 0, 2, 88: the loop reaches 2, then 2 *
    // 256 + 88 = 600. Without the cast, a byte of 128 or more would be sign-extended where char is
    // signed and spoil the upper bits.
    for (int i = 20; i < 24; ++i)
        height = (height << 8) | static_cast<unsigned char>(png[static_cast<std::size_t>(i)]);
    return height;
}

class LibraryFilesTest : public LibraryServerTest {
protected:
    LibraryFilesTest() {
        // GoogleTest builds a new fixture for each test, so the family is new each time, while the
        // server and its books are shared by the suite.
        const Family family = NewFamily(Api());
        _book = Read<Book>(CallAction(Api(), "get_book", BookGetBody{Suite().cat}, family.key));
    }

    // The scheme and host are dropped because GetFile connects to the loopback port itself; a
    // query such as "?thumb" stays in the path.
    FileAnswerSeen Get(const std::string& url, const httplib::Headers& headers = {}) {
        return GetFile(Server().Port(), PathOfUrl(url), headers);
    }

    Book _book;
};
QUILLANE_STORAGE_SUITE(LibraryFilesTest);

TEST_P(LibraryFilesTest, EachFileComesWithItsTypeAndCachingHeaders) {
    const FileAnswerSeen pdf = Get(_book.pdf.url);
    ASSERT_EQ(pdf.status, 200);
    EXPECT_EQ(pdf.Header("Content-Type"), "application/pdf");
    EXPECT_EQ(pdf.body.substr(0, 5), "%PDF-");
    EXPECT_EQ(pdf.Header("Content-Length"), std::to_string(pdf.body.size()));
    EXPECT_EQ(pdf.Header("Accept-Ranges"), "bytes");
    EXPECT_EQ(pdf.Header("Cache-Control"), "public, max-age=31536000, immutable");
    // Sixteen characters between two quotes, the same shape as the made-up tags in the range test.
    EXPECT_EQ(pdf.Header("ETag").size(), 18u) << pdf.Header("ETag");
    EXPECT_NE(pdf.Header("Last-Modified").find(" GMT"), std::string::npos);

    // Pages count from 0 in the manifest, and the cat book keeps the default of two narrated
    // pages, so pages 0 and 1 have audio and words.
    const FileAnswerSeen audio = Get(_book.GetBookPage(0)->audio.url);
    EXPECT_EQ(audio.status, 200);
    EXPECT_EQ(audio.Header("Content-Type"), "audio/mpeg");
    const FileAnswerSeen words = Get(_book.GetBookPage(1)->json.url);
    EXPECT_EQ(words.Header("Content-Type"), "application/json");
    const auto transcription = Parse<BookPageJSON>(words.body);
    // An ASSERT, because words[1] is read next and must exist.
    ASSERT_EQ(transcription.words.size(), 2u);
    EXPECT_EQ(transcription.words[1].text, "chat");
    EXPECT_FLOAT_EQ(transcription.words[1].end_time, 0.6f);

    const FileAnswerSeen cover = Get(_book.cover.url);
    const FileAnswerSeen thumb = Get(_book.cover.url + "?thumb");
    EXPECT_EQ(cover.Header("Content-Type"), "image/png");
    // The default coverHeight of TestBookSpec, which the cat book leaves as it is.
    EXPECT_EQ(PngHeight(cover.body), 600u);
    EXPECT_EQ(thumb.Header("Content-Type"), "image/png");
    EXPECT_EQ(PngHeight(thumb.body), 320u) << "the thumbnail";
    // With the same tag for both, a cached cover could pass for the thumbnail.
    EXPECT_NE(thumb.Header("ETag"), cover.Header("ETag"));
    EXPECT_EQ(Get(_book.pdf.url + "?thumb").body, pdf.body) << "only pictures have thumbnails";
}

TEST_P(LibraryFilesTest, RangesAndConditionsAnswerAsHttpSays) {
    // The whole file is fetched first, so that sizes, tag and date in the table come from this
    // copy and not from constants tied to one cairo build.
    const FileAnswerSeen whole = Get(_book.pdf.url);
    const std::string& bytes = whole.body;
    const std::string size = std::to_string(bytes.size());
    const std::string etag = whole.Header("ETag");
    const std::string date = whole.Header("Last-Modified");
    struct Case {
        const char* what;
        httplib::Headers headers;
        int status;
        std::string body;
        std::string contentRange;
    };
    // Both ends of a range are inclusive: "0-9" is ten bytes, hence substr(0, 10). For a file of
    // 1000 bytes, "bytes=-5" means the last five, answered as "bytes 995-999/1000", and an end
    // past the file is cut to 999. Ranges that cannot be met give 416 with the size alone; those
    // the server ignores give 200 and the whole body.
    const Case cases[] = {
        {"first bytes", {{"Range", "bytes=0-9"}}, 206, bytes.substr(0, 10), "bytes 0-9/" + size},
        {"from an offset",
         {{"Range", "bytes=10-"}},
         206,
         bytes.substr(10),
         "bytes 10-" + std::to_string(bytes.size() - 1) + "/" + size},
        {"last bytes",
         {{"Range", "bytes=-5"}},
         206,
         bytes.substr(bytes.size() - 5),
         "bytes " + std::to_string(bytes.size() - 5) + "-" + std::to_string(bytes.size() - 1) + "/" + size},
        {"an end past the file",
         {{"Range", "bytes=3-99999999"}},
         206,
         bytes.substr(3),
         "bytes 3-" + std::to_string(bytes.size() - 1) + "/" + size},
        {"a start past the end", {{"Range", "bytes=" + size + "-"}}, 416, "", "bytes */" + size},
        {"an empty suffix", {{"Range", "bytes=-0"}}, 416, "", "bytes */" + size},
        {"backwards: ignored", {{"Range", "bytes=5-2"}}, 200, bytes, ""},
        {"several ranges: the whole file", {{"Range", "bytes=0-1,4-5"}}, 200, bytes, ""},
        {"another unit", {{"Range", "pages=1-2"}}, 200, bytes, ""},
        {"a copy that is current", {{"If-None-Match", etag}}, 304, "", ""},
        {"any copy", {{"If-None-Match", "*"}}, 304, "", ""},
        {"a weak tag of it", {{"If-None-Match", "\"x\", W/" + etag}}, 304, "", ""},
        {"another copy", {{"If-None-Match", "\"0000000000000000\""}}, 200, bytes, ""},
        {"not modified since", {{"If-Modified-Since", date}}, 304, "", ""},
        {"modified since", {{"If-Modified-Since", "Sat, 01 Jan 2000 00:00:00 GMT"}}, 200, bytes, ""},
        {"a tag wins over a date",
         {{"If-None-Match", "\"0000000000000000\""}, {"If-Modified-Since", date}},
         200,
         bytes,
         ""},
        {"If-Range of this copy",
         {{"Range", "bytes=0-3"}, {"If-Range", etag}},
         206,
         bytes.substr(0, 4),
         "bytes 0-3/" + size},
        {"If-Range of another copy",
         {{"Range", "bytes=0-3"}, {"If-Range", "\"0000000000000000\""}},
         200,
         bytes,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FileAnswerSeen answer = Get(_book.pdf.url, c.headers);
        EXPECT_EQ(answer.status, c.status);
        // The body of a 416 is left open, so the empty body in those rows is not compared.
        if (c.status != 416) {
            EXPECT_EQ(answer.body, c.body);
        }
        // Header gives an empty string for an absent header, so the rows with "" also check that
        // 200 and 304 answers carry no range.
        EXPECT_EQ(answer.Header("Content-Range"), c.contentRange);
        if (c.status == 304) {
            EXPECT_EQ(answer.Header("ETag"), etag);
        }
    }
}

TEST_P(LibraryFilesTest, OnlyTheLibrarysOwnFilesByTheirIds) {
    const std::string path = PathOfUrl(_book.pdf.url); // /files/library/<id>/<tag>.pdf
    const std::string id = std::to_string(_book.pdf.id);
    // Takes the sixteen characters after the last slash, which leaves off ".pdf".
    const std::string tag = path.substr(path.rfind('/') + 1, 16);
    struct Case {
        std::string path;
        int status;
    };
    // A path of the wrong form gives 400, and a well-formed one that names no file gives 404. So
    // 99999999999, more than 32 bits can hold, is 400, while 999999 is 404 as long as the library
    // has no file with that id. The last row rebuilds the true path from its parts and must give
    // 200, which shows that the refusals come from the part changed.
    const Case cases[] = {
        {"/files/library/../../etc/passwd", 400},
        {"/files/library/%2e%2e/%2e%2e/etc/passwd", 400},
        {"/files/library/" + id + "/../../../etc/hostname", 400},
        {"/files/library/abc/" + tag + ".pdf", 400},
        {"/files/library/0" + id + "/" + tag + ".pdf", 400},
        {"/files/library/99999999999/" + tag + ".pdf", 400},
        {"/files/library/" + id + "/" + tag + ".PDF", 400},
        {"/files/library/" + id + "/" + tag + ".png", 404},
        {"/files/library/" + id + "/0000000000000000.pdf", 404},
        {"/files/library/999999/" + tag + ".pdf", 404},
        {"/files/library/", 400},
        {"/files/library/" + id + "/" + tag + ".pdf", 200},
    };
    // These are already paths, so they skip Get: with no "//" to find, PathOfUrl would cut
    // "/files" off the front.
    for (const Case& c : cases)
        EXPECT_EQ(GetFile(Server().Port(), c.path).status, c.status) << c.path;
    EXPECT_EQ(Api().PostRaw(path, "{}").status, 404) << "files are only fetched";
}

} // namespace
} // namespace Quillane::Testing
