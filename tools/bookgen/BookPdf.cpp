/*
 * Draws a story as a PDF with cairo: a title page with the cover picture, title and credit, then
 * one page for each story page with its picture above its text. All output goes to a partial file
 * that takes the final name only once cairo has finished without error. Write returns the page
 * count, on which the rest of the build relies.
 */
#include "bookgen/BookPdf.h"

#include "bookgen/BookStyle.h"
#include "bookgen/TextLayout.h"
#include "voicegen/VoiceTable.h"

#include <cairo-pdf.h>

#include <memory>
#include <stdexcept>

namespace Quillane::Tools {

namespace {

constexpr double MARGIN = 24;
// The height that keeps the composer's proportions at the page width less both margins. MARGIN is
// a double and the division comes last, so nothing is cut to a whole number.
constexpr double PICTURE_HEIGHT =
    (BookPdf::WIDTH - 2 * MARGIN) * PictureComposer::HEIGHT / PictureComposer::WIDTH;
constexpr double TEXT_TOP = MARGIN + PICTURE_HEIGHT;

std::string Shown(const std::string& text) {
    return VoiceLine{"", text, 0}.Shown();
}

} // namespace

void BookPdf::DrawPicture(cairo_t* cairo, const StoryPicture& picture) {
    // The rounded clip would also cut off the text drawn afterwards; the restore below lifts it
    // again.
    cairo_save(cairo);
    RoundedRectangle(cairo, MARGIN, MARGIN, WIDTH - 2 * MARGIN, PICTURE_HEIGHT, 28);
    cairo_clip(cairo);
    _pictures.Draw(cairo, picture, MARGIN, MARGIN, WIDTH - 2 * MARGIN, PICTURE_HEIGHT);
    cairo_restore(cairo);
}

int BookPdf::Write(const StorySource& story, const std::filesystem::path& file) {
    const std::filesystem::path partial = file.string() + ".partial";
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_pdf_surface_create(partial.c_str(), WIDTH, HEIGHT), cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, Shown(story.title).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_AUTHOR, "L’équipe Quillane");
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
    const TextLayout text(cairo.get(), _fonts.text.Face(), 38, 50);
    const TextLayout title(cairo.get(), _fonts.title.Face(), 54, 64);
    const TextLayout credit(cairo.get(), _fonts.text.Face(), 20, 26);

    // Called first on every page, because painting covers the whole surface and each shown page is
    // followed by an empty one.
    const auto background = [&] {
        SetColor(cairo.get(), BookStyle::CREAM);
        cairo_paint(cairo.get());
    };
    background();
    DrawPicture(cairo.get(), story.cover);
    SetColor(cairo.get(), BookStyle::INK);
    title.DrawCentered(Shown(story.title), MARGIN, TEXT_TOP, WIDTH - 2 * MARGIN, HEIGHT - TEXT_TOP - 36);
    SetColor(cairo.get(), BookStyle::NIGHT);
    credit.DrawCentered("Texte et images : l’équipe Quillane", MARGIN, HEIGHT - 52, WIDTH - 2 * MARGIN, 30);
    cairo_show_page(cairo.get());
    for (const StoryPage& page : story.pages) {
        background();
        DrawPicture(cairo.get(), page.picture);
        SetColor(cairo.get(), BookStyle::INK);
        // The number of lines is known only once the text is drawn. Throwing here leaves the
        // partial file behind, and a PDF already under the final name is not replaced.
        if (text.DrawCentered(Shown(page.text), MARGIN * 2, TEXT_TOP, WIDTH - 4 * MARGIN, HEIGHT - TEXT_TOP) >
            3)
            throw std::runtime_error("the text of a page takes more than three lines: " + Shown(page.text));
        cairo_show_page(cairo.get());
    }
    cairo.reset();
    // Finishing writes out the rest of the PDF, so the status is read after it. Cairo keeps the
    // first error of a surface, so this one check also reports a file that could not be created.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(file.string() + ": " +
                                 cairo_status_to_string(cairo_surface_status(surface.get())));
    surface.reset();
    std::filesystem::rename(partial, file);
    // One more than the story's pages, for the title page.
    return static_cast<int>(story.pages.size()) + 1;
}

} // namespace Quillane::Tools
