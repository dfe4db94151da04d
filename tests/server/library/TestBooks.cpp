/*
 * Builds the folder of a small book that the tests can import. WriteTestBook fills a manifest from
 * the spec, draws the PDF and the cover with cairo, writes narration for the first pages, and
 * saves the manifest as book.json at the end. The manifest names its files relative to the folder,
 * so each name set there must match the file written. ReadManifest and WriteManifest go from
 * book.json to a manifest and back, which lets a test alter a finished folder.
 */
#include "TestBooks.h"

#include "json/JsonMapper.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <fstream>
#include <sstream>

namespace Quillane::Testing {

namespace {

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

void DrawPdf(const std::filesystem::path& file, const TestBookSpec& spec) {
    cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), 400, 300);
    cairo_t* cairo = cairo_create(surface);
    cairo_select_font_face(cairo, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, 24);
    // Each cairo_show_page ends one page, so the PDF gets spec.pages of them; title, edition and
    // number make their text differ.
    for (int page = 0; page < spec.pages; ++page) {
        cairo_move_to(cairo, 40, 150);
        const std::string text = spec.title + " " + spec.edition + " page " + std::to_string(page + 1);
        cairo_show_text(cairo, text.c_str());
        cairo_show_page(cairo);
    }
    // The context holds a reference to the surface, so it goes first; destroying the surface then
    // drops the last reference, and that completes the PDF on disk.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

void DrawCover(const std::filesystem::path& file, const TestBookSpec& spec) {
    const int height = spec.coverHeight;
    // A 4:3 picture in whole pixels: 600 * 4 / 3 = 800. Multiplying first matters, since 4 / 3
    // alone would be 1.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, height * 4 / 3, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0.98, 0.96, 0.91);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0.26, 0.6, 0.85);
    cairo_move_to(cairo, 20, height / 2.0);
    cairo_set_font_size(cairo, height / 10.0);
    cairo_show_text(cairo, (spec.title + " " + spec.edition).c_str());
    cairo_destroy(cairo);
    cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
}

// MPEG-1 Layer III frames (128 kbit/s, 44.1 kHz, mono) that decode to silence.
std::string SilentMp3(int frames, const std::string& edition) {
    std::string bytes;
    for (int i = 0; i < frames; ++i) {
        // An unpadded frame at this rate is 144 * 128000 / 44100 = 417.9, cut to 417 bytes, so
        // each header starts where a decoder expects it after the last frame. The zeros after the
        // four header bytes carry no sound.
        std::string frame(417, '\0');
        frame[0] = '\xFF';
        frame[1] = '\xFB';
        frame[2] = '\x90';
        frame[3] = '\xC4';
        bytes += frame;
    }
    return bytes + "TAG" + edition; // a trailing tag makes each edition's bytes its own
}

} // namespace

std::filesystem::path WriteTestBook(const std::filesystem::path& parent, const TestBookSpec& spec) {
    // The edition is part of the name, so two editions of one book can lie side by side under the
    // same parent, as in "9782000000011-1" and "9782000000011-2".
    const std::filesystem::path folder = parent / (spec.ean + "-" + spec.edition);
    std::filesystem::create_directories(folder / "pages");
    QuillaneAPI::BookManifest manifest;
    manifest.ean = spec.ean;
    manifest.title = spec.title;
    manifest.description = "Une histoire pour les tests.";
    manifest.age = {spec.ageMin, spec.ageMax};
    manifest.readingLevel = "Premiers pas";
    manifest.languages = {"Français"};
    manifest.types = {{"album", "Album"}};
    manifest.landscape = true;
    for (const auto& [identifier, name] : spec.categories)
        manifest.categories.push_back({identifier, name});
    if (!spec.collection.empty()) manifest.collections = {spec.collection};
    manifest.authors = {{"Lou", "Martin"}};
    manifest.illustrators = {{"Jo", "Petit"}};
    manifest.publishers = {{"Éditions", "Quillane"}};
    manifest.keywords = {"chat"};
    manifest.published = spec.published;
    manifest.featured = spec.featured;
    manifest.pdf = "book.pdf";
    manifest.cover = "cover.png";
    DrawPdf(folder / "book.pdf", spec);
    DrawCover(folder / "cover.png", spec);
    // Pages count from 0 in the manifest but from 1 in file names: page 0 gets "pages/page-1.mp3".
    // The page number joins the edition in the MP3's tag, so the pages of one book differ in bytes
    // too.
    for (int page = 0; page < spec.narratedPages; ++page) {
        const std::string name = "pages/page-" + std::to_string(page + 1);
        WriteBytes(folder / (name + ".mp3"), SilentMp3(20, spec.edition + std::to_string(page)));
        WriteBytes(folder / (name + ".words.json"),
                   R"({"words":[{"text":"Le","start_time":0.05,"end_time":0.2},)"
                   R"({"text":"chat","start_time":0.2,"end_time":0.6}]})");
        manifest.pages.push_back({page, name + ".mp3", name + ".words.json"});
    }
    WriteManifest(folder, manifest);
    return folder;
}

QuillaneAPI::BookManifest ReadManifest(const std::filesystem::path& folder) {
    return Parse<QuillaneAPI::BookManifest>(ReadBytes(folder / "book.json"));
}

void WriteManifest(const std::filesystem::path& folder, const QuillaneAPI::BookManifest& manifest) {
    WriteBytes(folder / "book.json", Serialize(manifest));
}

std::string ReadBytes(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty string, not an exception.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace Quillane::Testing
