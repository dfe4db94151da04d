/*
 * Decides what a book file is by its extension and its content together, and answers the media
 * type and extension it is stored under. The kind checks use Head to limit the size and read the
 * first bytes, and transcriptions are also parsed. PdfPageCount and Thumbnail decode the file with
 * poppler and GdkPixbuf, so the importer calls them after the kind check. A file that fails is
 * refused by an exception that starts with its name.
 */
#include "api/library/BookMedia.h"

#include "wire/LibraryBodies.h"
#include "json/JsonMapper.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <poppler/cpp/poppler-document.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Quillane::Server {

namespace {

constexpr std::uint64_t MiB = 1024 * 1024;

// Gives only the file name, as the importer adds the folder's path.
[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error(file.filename().string() + ": " + why);
}

// Checks the size before reading; a file of exactly maxBytes still passes. The answer is shorter
// than length when the file is, and empty if it cannot be opened, so it then matches no signature.
std::string Head(const std::filesystem::path& file, std::uint64_t maxBytes, std::size_t length = 16) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) Refuse(file, "cannot be read");
    if (size == 0) Refuse(file, "is empty");
    if (size > maxBytes) Refuse(file, "is larger than " + std::to_string(maxBytes / MiB) + " MiB");
    std::ifstream in(file, std::ios::binary);
    std::string head(length, '\0');
    in.read(head.data(), static_cast<std::streamsize>(length));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// A text shorter than the prefix compares unequal and does not throw, so short heads need no
// length check.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Keeps the dot and lowers the case, so "Cover.JPG" gives ".jpg".
std::string Extension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// Lets unique_ptr drop the GObject reference on every way out, including the throws of Refuse.
struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

} // namespace

MediaKind BookMedia::Pdf(const std::filesystem::path& file) {
    if (Extension(file) != ".pdf" || !StartsWith(Head(file, 200 * MiB), "%PDF-"))
        Refuse(file, "is not a PDF file");
    return {"application/pdf", "pdf"};
}

MediaKind BookMedia::Picture(const std::filesystem::path& file) {
    const std::string head = Head(file, 20 * MiB);
    const std::string extension = Extension(file);
    // Name and bytes must agree: a PNG picture named .jpg is refused. Both .jpg and .jpeg are
    // stored as jpg.
    if (extension == ".png" && StartsWith(head, "\x89PNG\r\n\x1a\n")) return {"image/png", "png"};
    if ((extension == ".jpg" || extension == ".jpeg") && StartsWith(head, "\xFF\xD8\xFF"))
        return {"image/jpeg", "jpg"};
    Refuse(file, "is not a PNG or JPEG picture");
}

MediaKind BookMedia::Narration(const std::filesystem::path& file) {
    const std::string head = Head(file, 50 * MiB);
    // An MP3 without an ID3 tag starts directly with a frame, whose first 11 bits are set: all of
    // the first byte and the top three of the second. For FF FB, FB & E0 is E0, so it passes.
    const bool frame = head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0xFF &&
                       (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0;
    if (Extension(file) != ".mp3" || !(StartsWith(head, "ID3") || frame)) Refuse(file, "is not an MP3 file");
    return {"audio/mpeg", "mp3"};
}

MediaKind BookMedia::Transcription(const std::filesystem::path& file) {
    // Called for its size and empty checks only; they must come before the whole file is read into
    // memory.
    Head(file, MiB);
    if (Extension(file) != ".json") Refuse(file, "is not a .json transcription");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    QuillaneAPI::BookPageJSON transcription;
    try {
        transcription = Parse<QuillaneAPI::BookPageJSON>(text.str());
    } catch (const JsonError& error) {
        Refuse(file, std::string("is not a transcription: ") + error.what());
    }
    // Starting at 0 also refuses a negative first time. Words may overlap but not start earlier
    // than the one before: 0.0-0.6 then 0.5-0.9 passes, and a next start of 0.4 is refused. NaN
    // needs its own test because comparisons with it are false.
    float previous = 0;
    for (const auto& word : transcription.words) {
        if (!std::isfinite(word.start_time) || !std::isfinite(word.end_time) || word.start_time < previous ||
            word.end_time < word.start_time)
            Refuse(file, "has a word out of order or with wrong times: \"" + word.text + "\"");
        previous = word.start_time;
    }
    return {"application/json", "json"};
}

// Answers at least 1, which the importer relies on when it builds the page list.
int BookMedia::PdfPageCount(const std::filesystem::path& file) {
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(file.string()));
    if (!document) Refuse(file, "does not open as a PDF");
    if (document->is_locked()) Refuse(file, "is locked by a password");
    if (document->pages() < 1) Refuse(file, "has no page");
    return document->pages();
}

// Answers the encoded bytes, or nothing when the picture is no higher than THUMBNAIL_HEIGHT, as it
// is never enlarged.
std::optional<std::string> BookMedia::Thumbnail(const std::filesystem::path& file, const MediaKind& kind) {
    GError* error = nullptr;
    std::unique_ptr<GdkPixbuf, GObjectUnref> picture(gdk_pixbuf_new_from_file(file.c_str(), &error));
    if (!picture) {
        // The message is copied first because g_clear_error frees it.
        const std::string why = error ? error->message : "unknown error";
        g_clear_error(&error);
        Refuse(file, "cannot be decoded: " + why);
    }
    const int width = gdk_pixbuf_get_width(picture.get());
    const int height = gdk_pixbuf_get_height(picture.get());
    if (height <= THUMBNAIL_HEIGHT) return std::nullopt;
    // Keeps the proportions: a picture 601 wide and twice THUMBNAIL_HEIGHT high gives 300.5,
    // rounded to 301. A very narrow picture could round to 0, which is no valid width, hence the
    // minimum of 1.
    const int thumbWidth =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * THUMBNAIL_HEIGHT / height)));
    std::unique_ptr<GdkPixbuf, GObjectUnref> thumbnail(
        gdk_pixbuf_scale_simple(picture.get(), thumbWidth, THUMBNAIL_HEIGHT, GDK_INTERP_HYPER));
    gchar* buffer = nullptr;
    gsize size = 0;
    // The options are C varargs in key and value pairs and must end with nullptr; only JPEG is
    // given one.
    const bool saved =
        kind.extension == "png"
            ? gdk_pixbuf_save_to_buffer(thumbnail.get(), &buffer, &size, "png", &error, nullptr)
            : gdk_pixbuf_save_to_buffer(thumbnail.get(), &buffer, &size, "jpeg", &error, "quality", "85",
                                        nullptr);
    if (!saved) {
        g_clear_error(&error);
        Refuse(file, "thumbnail could not be written");
    }
    // The size is passed because encoded pictures contain zero bytes. The buffer belongs to the
    // caller and is freed once copied.
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

} // namespace Quillane::Server
