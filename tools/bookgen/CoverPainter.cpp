/*
 * Paints a book's cover and banner into memory and saves them as PNG. Both methods fill the
 * surface with cream, have PictureComposer draw the story's cover picture, then set the title in
 * ink over the cream left free. The file is written once the drawing is complete, so an error on
 * the way leaves the target untouched.
 */
#include "bookgen/CoverPainter.h"

#include "bookgen/BookStyle.h"
#include "bookgen/TextLayout.h"
#include "voicegen/VoiceTable.h"

#include <memory>
#include <stdexcept>

namespace Quillane::Tools {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

// Writes beside the target and renames, so a failed write throws before an earlier PNG is
// replaced. The folder must already exist.
void Save(cairo_surface_t* surface, const std::filesystem::path& file) {
    const std::filesystem::path partial = file.string() + ".partial";
    if (cairo_surface_write_to_png(surface, partial.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + partial.string());
    std::filesystem::rename(partial, file);
}

std::string Shown(const std::string& text) {
    return VoiceLine{"", text, 0}.Shown();
}

} // namespace

void CoverPainter::Cover(const StorySource& story, const std::filesystem::path& file) {
    constexpr int WIDTH = 1200, HEIGHT = 900;
    // 1200 × 700 / 1200 gives 700, which leaves a strip 200 high for the title.
    constexpr double PICTURE = WIDTH * PictureComposer::HEIGHT / PictureComposer::WIDTH;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT), cairo_surface_destroy);
    Context cairo(cairo_create(surface.get()), cairo_destroy);
    SetColor(cairo.get(), BookStyle::CREAM);
    cairo_paint(cairo.get());
    _pictures.Draw(cairo.get(), story.cover, 0, 0, WIDTH, PICTURE);
    SetColor(cairo.get(), BookStyle::INK);
    TextLayout(cairo.get(), _fonts.title.Face(), 76, 88)
        .DrawCentered(Shown(story.title), 40, PICTURE, WIDTH - 80, HEIGHT - PICTURE);
    // The context is released before the surface is saved; the surface has its own owner and keeps
    // the pixels.
    cairo.reset();
    Save(surface.get(), file);
}

void CoverPainter::Banner(const StorySource& story, const std::filesystem::path& file) {
    constexpr int WIDTH = 1600, HEIGHT = 600;
    constexpr double LABEL = 560;                   // the cream part holding the title
    constexpr double PICTURE_WIDTH = WIDTH - LABEL; // the picture at its own proportions…
    // 1040 × 700 / 1200 is about 606.7, slightly more than the banner's 600. Placed at 600 −
    // 606.7, the picture loses about 6.7 units at its top and none at its bottom.
    constexpr double PICTURE_HEIGHT = PICTURE_WIDTH * PictureComposer::HEIGHT / PictureComposer::WIDTH;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT), cairo_surface_destroy);
    Context cairo(cairo_create(surface.get()), cairo_destroy);
    SetColor(cairo.get(), BookStyle::CREAM);
    cairo_paint(cairo.get());
    _pictures.Draw(cairo.get(), story.cover, LABEL, HEIGHT - PICTURE_HEIGHT, PICTURE_WIDTH,
                   PICTURE_HEIGHT); // …its ground kept
    SetColor(cairo.get(), BookStyle::INK);
    // DrawCentered counts the lines after drawing them, and the throw comes before Save, so a
    // refused title writes no banner. Four lines of 86 would fit the height of 600 but are still
    // refused.
    if (TextLayout(cairo.get(), _fonts.title.Face(), 72, 86)
            .DrawCentered(Shown(story.title), 40, 0, LABEL - 80, HEIGHT) > 3)
        throw std::runtime_error("the title takes more than three lines on the banner: " +
                                 Shown(story.title));
    cairo.reset();
    Save(surface.get(), file);
}

} // namespace Quillane::Tools
