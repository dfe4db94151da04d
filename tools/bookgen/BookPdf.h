#pragma once

#include "bookgen/BookFonts.h"
#include "bookgen/PictureComposer.h"
#include "bookgen/StorySource.h"

#include <filesystem>

namespace Quillane::Tools {

// The book as a PDF of landscape pages (960 × 720 points): a title page (the cover's picture, the
// title, the house), then one page per story page, its picture above and its text below in Andika.
// The text is real text (the font embedded), so a reader finds the spoken words in it.
class BookPdf {
public:
    static constexpr double WIDTH = 960;
    static constexpr double HEIGHT = 720;

    BookPdf(PictureComposer& pictures, const BookFonts& fonts) : _pictures(pictures), _fonts(fonts) {}

    // Writes the file; returns its number of pages.
    int Write(const StorySource& story, const std::filesystem::path& file);

private:
    void DrawPicture(cairo_t* cairo, const StoryPicture& picture);

    PictureComposer& _pictures;
    const BookFonts& _fonts;
};

} // namespace Quillane::Tools
