/*
 * Draws a picture by mapping its 1200 × 700 units onto the caller's rectangle, then painting the
 * background and the items in list order, so later items cover earlier ones. Each level saves and
 * restores the cairo state, so no transform or clip leaks out.
 */
#include "bookgen/PictureComposer.h"

#include <cmath>

namespace Quillane::Tools {

void PictureComposer::Draw(cairo_t* cairo, const StoryPicture& picture, double x, double y, double width,
                           double height) {
    cairo_save(cairo);
    cairo_rectangle(cairo, x, y, width, height);
    // Items may reach past the picture's edge; the clip cuts them there.
    cairo_clip(cairo);
    cairo_translate(cairo, x, y);
    // The axes scale separately, so a rectangle of other proportions than 1200 × 700 stretches the
    // picture.
    cairo_scale(cairo, width / WIDTH, height / HEIGHT);
    _art.Piece(picture.background).Render(cairo, 0, 0, WIDTH, HEIGHT);
    for (const PictureItem& item : picture.items)
        DrawItem(cairo, item);
    cairo_restore(cairo);
}

void PictureComposer::DrawItem(cairo_t* cairo, const PictureItem& item) {
    const SvgRaster& piece = _art.Piece(item.art, item.recolor);
    // The width follows the art's proportions: a 200 × 400 piece drawn 300 high is 150 wide.
    const double width = item.height * piece.Width() / piece.Height();
    cairo_save(cairo);
    cairo_translate(cairo, item.x, item.y);
    // The origin is now the item's foot, so the turn pivots there and the piece is drawn upwards
    // from it.
    cairo_rotate(cairo, item.rotate * M_PI / 180);
    if (!item.flip) {
        piece.Render(cairo, -width / 2, -item.height, width, item.height);
    } else {
        // librsvg refuses a mirrored target: the piece is recorded upright (still as vectors), then
        // painted mirrored.
        const cairo_rectangle_t extents{0, 0, width, item.height};
        cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cairo_t* upright = cairo_create(recording);
        piece.Render(upright, 0, 0, width, item.height);
        cairo_destroy(upright);
        cairo_scale(cairo, -1, 1);
        cairo_set_source_surface(cairo, recording, -width / 2, -item.height);
        cairo_paint(cairo);
        cairo_surface_destroy(recording);
    }
    cairo_restore(cairo);
}

} // namespace Quillane::Tools
