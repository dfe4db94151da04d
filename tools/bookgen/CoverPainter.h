#pragma once

#include "bookgen/BookFonts.h"
#include "bookgen/PictureComposer.h"
#include "bookgen/StorySource.h"

#include <filesystem>

namespace Quillane::Tools {

// The pictures the library shows of a book, as PNG: the cover of its tiles (1200 × 900: the cover's
// picture over the title) and the wide banner of the featured book (1600 × 600: the picture across,
// the title on a cream label).
class CoverPainter {
public:
    CoverPainter(PictureComposer& pictures, const BookFonts& fonts) : _pictures(pictures), _fonts(fonts) {}

    void Cover(const StorySource& story, const std::filesystem::path& file);
    void Banner(const StorySource& story, const std::filesystem::path& file);

private:
    PictureComposer& _pictures;
    const BookFonts& _fonts;
};

} // namespace Quillane::Tools
