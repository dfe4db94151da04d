/*
 * Reads a story's JSON into its pages and draws each one with PictureComposer into an SVG of its
 * own. The source is parsed and checked whole before the output folder is made, so a bad source
 * writes nothing. The pages then go through cairo one at a time, and the first failure ends the
 * run with an exception, leaving the pages already moved into place.
 */
#include "storypictures/StoryPictures.h"

#include "bookgen/PictureComposer.h"
#include "common/AtomicFile.h"
#include "json/JsonMapper.h"

#include <cairo-svg.h>

#include <stdexcept>

namespace Quillane::Tools {

namespace {

StoryPicturesSource Read(const std::filesystem::path& source) {
    StoryPicturesSource pictures;
    try {
        // Only JsonError is caught, to put the source's path before the parser's message.
        pictures = Parse<StoryPicturesSource>(AtomicFile::Read(source));
    } catch (const JsonError& error) {
        throw std::runtime_error(source.string() + ": " + error.what());
    }
    for (std::size_t i = 0; i < pictures.pages.size(); ++i)
        if (pictures.pages[i].background.empty())
            throw std::runtime_error(source.string() + ": page " + std::to_string(i + 1) +
                                     " needs a background");
    return pictures;
}

} // namespace

int StoryPictures::Build(const std::filesystem::path& source, const std::filesystem::path& folder) {
    const StoryPicturesSource pictures = Read(source);
    std::filesystem::create_directories(folder);
    PictureComposer composer(_art);
    // Counts the finished pages and also numbers the next file: with 0 written, the next is
    // page_1.svg.
    int written = 0;
    for (const StoryPicture& page : pictures.pages) {
        const std::filesystem::path file = folder / ("page_" + std::to_string(written + 1) + ".svg");
        const std::filesystem::path aside = file.string() + ".part";
        cairo_surface_t* surface =
            cairo_svg_surface_create(aside.c_str(), PictureComposer::WIDTH, PictureComposer::HEIGHT);
        cairo_t* cairo = cairo_create(surface);
        composer.Draw(cairo, page, 0, 0, PictureComposer::WIDTH, PictureComposer::HEIGHT);
        cairo_destroy(cairo);
        cairo_surface_finish(surface);
        // Finishing the surface writes out the rest of the SVG, so a failed write shows in the
        // status only after it. The status must be read before the surface is destroyed.
        const cairo_status_t status = cairo_surface_status(surface);
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
        std::filesystem::rename(aside, file);
        ++written;
    }
    return written;
}

} // namespace Quillane::Tools
