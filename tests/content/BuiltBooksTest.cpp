// The library's books as the build makes them (build/books/<book>/), the folders quillane-server imports.
#include "wire/BookManifest.h"
#include "json/JsonMapper.h"

#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace {

using namespace QuillaneAPI;

const std::filesystem::path BOOKS = std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "books";

// A file that can't be opened gives an empty string, so the failure shows up in the caller's parse
// or size check.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct BuiltBook {
    std::filesystem::path folder;
    BookManifest manifest;
};

// Folders without a book.json are passed over. Directory order is unspecified, so the sort keeps
// the books, and any failures reported, in the same order from run to run.
std::vector<BuiltBook> Books() {
    std::vector<BuiltBook> books;
    for (const auto& entry : std::filesystem::directory_iterator(BOOKS))
        if (std::filesystem::exists(entry.path() / "book.json"))
            books.push_back(
                {entry.path(), Quillane::Parse<BookManifest>(ReadFile(entry.path() / "book.json"))});
    std::sort(books.begin(), books.end(), [](const auto& a, const auto& b) { return a.folder < b.folder; });
    return books;
}

// Weights the first 12 digits 1, 3, 1, 3 and so on; the 13th brings the sum to a multiple of ten.
// For 123456789012 the sum is 92, so the check digit is 8. The outer % 10 turns 10 into 0 when the
// sum is already a multiple.
bool ValidEan13(const std::string& ean) {
    if (ean.size() != 13 || !std::all_of(ean.begin(), ean.end(), ::isdigit)) return false;
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (ean[static_cast<std::size_t>(i)] - '0') * (i % 2 ? 3 : 1);
    return (10 - sum % 10) % 10 == ean[12] - '0';
}

// Returns -1 for a file that won't open or isn't a single MP3 stream, which then fails the
// caller's lower bound. Cover art embedded in the file would count as a second stream.
double Seconds(const std::filesystem::path& mp3) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, mp3.c_str(), nullptr, nullptr) != 0) return -1;
    avformat_find_stream_info(format, nullptr);
    const double seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    // Read before avformat_close_input, which frees the streams.
    const bool mp3Audio =
        format->nb_streams == 1 && format->streams[0]->codecpar->codec_id == AV_CODEC_ID_MP3;
    avformat_close_input(&format);
    return mp3Audio ? seconds : -1;
}

// The size a PNG declares in its header.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    // The signature (8 bytes), the chunk length (4) and the IHDR tag (4) come first, so the width
    // is at 16 and the height at 20, both big-endian.
    const std::string head = ReadFile(file).substr(0, 24);
    const auto at = [&](std::size_t i) {
        // The casts stop bytes above 127 from being sign-extended: 04 B0 must read as 1200.
        return (static_cast<unsigned char>(head[i]) << 24) | (static_cast<unsigned char>(head[i + 1]) << 16) |
               (static_cast<unsigned char>(head[i + 2]) << 8) | static_cast<unsigned char>(head[i + 3]);
    };
    // The length is tested before at is called, so a short file gives (0, 0) and no read past its
    // end.
    return head.size() == 24 ? std::make_pair(at(16), at(20)) : std::make_pair(0, 0);
}

TEST(BuiltBooks, TheLibraryHasItsBooksEachWithItsFiles) {
    const auto books = Books();
    ASSERT_GE(books.size(), 8u);
    std::set<std::string> eans;
    int featured = 0;
    for (const BuiltBook& book : books) {
        SCOPED_TRACE(book.folder.string());
        const BookManifest& m = book.manifest;
        EXPECT_TRUE(ValidEan13(m.ean)) << m.ean;
        EXPECT_TRUE(eans.insert(m.ean).second) << "one EAN per book";
        featured += m.featured ? 1 : 0;
        EXPECT_FALSE(m.categories.empty());
        EXPECT_FALSE(m.description.empty());
        // The ages are strings and are compared as numbers, since as text "10" would come before
        // "9".
        EXPECT_LE(std::stoi(m.age.min), std::stoi(m.age.max));
        EXPECT_EQ(PngSize(book.folder / m.cover), std::make_pair(1200, 900));
        EXPECT_EQ(PngSize(book.folder / m.featureCover), std::make_pair(1600, 600));
        std::unique_ptr<poppler::document> pdf(
            poppler::document::load_from_file((book.folder / m.pdf).string()));
        ASSERT_NE(pdf, nullptr);
        EXPECT_EQ(pdf->pages(), static_cast<int>(m.pages.size()))
            << "every page narrated, the title page too";
    }
    EXPECT_EQ(featured, 1) << "one featured book for the library home";
}

// The reader finds each spoken word in the page's text to magnify it: the transcription's words are
// the page's own words, in order, and the narration lasts as long as they are spoken.
TEST(BuiltBooks, EachPageSpeaksItsOwnWordsInOrder) {
    for (const BuiltBook& book : Books()) {
        std::unique_ptr<poppler::document> pdf(
            poppler::document::load_from_file((book.folder / book.manifest.pdf).string()));
        ASSERT_NE(pdf, nullptr);
        for (const BookManifestPage& entry : book.manifest.pages) {
            SCOPED_TRACE(book.folder.filename().string() + " page " + std::to_string(entry.number));
            // create_page counts from 0 and gives null past the last page.
            std::unique_ptr<poppler::page> page(pdf->create_page(entry.number));
            ASSERT_NE(page, nullptr);
            const auto utf8 = page->text().to_utf8();
            const std::string text(utf8.begin(), utf8.end());
            const auto words =
                Quillane::Parse<BookPageJSON>(ReadFile(book.folder / entry.transcription)).words;
            ASSERT_FALSE(words.empty());
            // Each search resumes after the previous match, which is what enforces the order: in
            // "le chat et le chien" the second "le" must be found at 11, not again at 0. A word
            // that isn't found leaves the position alone, so later words are still checked.
            std::size_t from = 0;
            float previous = 0;
            for (const BookPageTranscriptionWord& word : words) {
                const std::size_t at = text.find(word.text, from);
                EXPECT_NE(at, std::string::npos) << "\"" << word.text << "\" not in: " << text;
                if (at != std::string::npos) from = at + word.text.size();
                EXPECT_GE(word.start_time, previous);
                EXPECT_GT(word.end_time, word.start_time) << word.text;
                previous = word.start_time;
            }
            const double seconds = Seconds(book.folder / entry.audio);
            // With a last word ending at 4.2 s, the clip may last from 4.15 to 5.2 s.
            EXPECT_GE(seconds, words.back().end_time - 0.05);
            EXPECT_LE(seconds, words.back().end_time + 1.0);
        }
    }
}

} // namespace
