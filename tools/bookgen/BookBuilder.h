#pragma once

#include "bookgen/ArtLibrary.h"
#include "bookgen/BookFonts.h"
#include "bookgen/PageNarrator.h"

#include <filesystem>

namespace Quillane::Tools {

struct BookBuildReport {
    int pages = 0;
    int narrated = 0; // pages spoken again (the others were current)
};

// Turns a story into the folder quillane-server imports: book.pdf, cover.png, feature.png,
// pages/page-NN.mp3 and .words.json for every page (the title page too), and book.json (the
// import form) last, so an interrupted build leaves no folder that looks finished.
class BookBuilder {
public:
    BookBuilder(ArtLibrary& art, const BookFonts& fonts, PageNarrator& narrator)
        : _art(art), _fonts(fonts), _narrator(narrator) {}

    BookBuildReport Build(const std::filesystem::path& story, const std::filesystem::path& out);

private:
    ArtLibrary& _art;
    const BookFonts& _fonts;
    PageNarrator& _narrator;
};

} // namespace Quillane::Tools
