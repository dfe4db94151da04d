#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Quillane::Server {

// What a file of a book is, checked by its name and its first bytes, not by trust.
struct MediaKind {
    std::string mediaType;
    std::string extension; // as stored and served
};

// The checks of the files an import brings. Each throws std::runtime_error naming the file and
// what is wrong with it.
class BookMedia {
public:
    static MediaKind Pdf(const std::filesystem::path& file);
    static MediaKind Picture(const std::filesystem::path& file);       // PNG or JPEG
    static MediaKind Narration(const std::filesystem::path& file);     // MP3
    static MediaKind Transcription(const std::filesystem::path& file); // a page's words, in JSON

    // The number of pages of a PDF that opens (not locked, at least one page).
    static int PdfPageCount(const std::filesystem::path& file);
    // A cover reduced to THUMBNAIL_HEIGHT pixels high, in the cover's own format; none when the
    // cover is not higher than that already.
    static std::optional<std::string> Thumbnail(const std::filesystem::path& file, const MediaKind& kind);

    static constexpr int THUMBNAIL_HEIGHT = 320;
};

} // namespace Quillane::Server
