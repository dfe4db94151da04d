/*
 * Shares one palette and two small cairo helpers among the code that paints the books. Colours are
 * kept as fractions of 255 because cairo takes channels from 0 to 1.
 */
#pragma once

#include <cairo.h>

#include <cmath>

namespace Quillane::Tools {

// The house's colours as the books use them (docs/content.md's palette).
struct BookColor {
    double r, g, b;
};

struct BookStyle {
    // 0xFB is 251, so the red channel is 251 / 255, about 0.984.
    static constexpr BookColor CREAM{0xFB / 255.0, 0xF5 / 255.0, 0xE9 / 255.0};
    static constexpr BookColor INK{0x1E / 255.0, 0x23 / 255.0, 0x40 / 255.0};
    static constexpr BookColor NIGHT{0x2F / 255.0, 0x39 / 255.0, 0x4F / 255.0};
    static constexpr BookColor LEAF{0x6B / 255.0, 0xAA / 255.0, 0x43 / 255.0};
};

// A rectangle with round corners as the current path.
inline void RoundedRectangle(cairo_t* cairo, double x, double y, double width, double height, double radius) {
    // Without a new sub-path, cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cairo);
    // Angles grow clockwise because y points down. cairo joins each arc to the previous one with a
    // straight line, which gives three sides; closing the path gives the top.
    cairo_arc(cairo, x + width - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cairo, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
    cairo_arc(cairo, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cairo, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cairo);
}

inline void SetColor(cairo_t* cairo, const BookColor& color) {
    cairo_set_source_rgb(cairo, color.r, color.g, color.b);
}

} // namespace Quillane::Tools
