#pragma once

#include "bookgen/ArtLibrary.h"
#include "bookgen/StorySource.h"

#include <cairo.h>

namespace Quillane::Tools {

// Draws a story's picture: its background over the whole rectangle, then its pieces where the
// story places them, all scaled from the picture's own units (WIDTH × HEIGHT).
class PictureComposer {
public:
    static constexpr double WIDTH = 1200;
    static constexpr double HEIGHT = 700;

    explicit PictureComposer(ArtLibrary& art) : _art(art) {}

    void Draw(cairo_t* cairo, const StoryPicture& picture, double x, double y, double width, double height);

private:
    void DrawItem(cairo_t* cairo, const PictureItem& item);

    ArtLibrary& _art;
};

} // namespace Quillane::Tools
