/*
 * Breaks text into lines that fit a width and draws them centred in a box. Wrapping and drawing
 * measure with the same face and size, so the breaks match what is drawn.
 */
#include "bookgen/TextLayout.h"

namespace Quillane::Tools {

// The font is state of the shared cairo context, so it is set again before each measurement.
void TextLayout::Select() const {
    cairo_set_font_face(_cairo, _face);
    cairo_set_font_size(_cairo, _size);
}

double TextLayout::Width(const std::string& text) const {
    Select();
    cairo_text_extents_t extents;
    cairo_text_extents(_cairo, text.c_str(), &extents);
    // The advance includes the space around the glyphs, unlike the width of the ink.
    return extents.x_advance;
}

std::vector<std::string> TextLayout::Wrap(const std::string& text, double width) const {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t start = 0; start < text.size();) {
        // At the last word find returns npos, which min turns into the text's end.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        // A word wider than the box gets a line of its own instead of being split.
        if (!line.empty() && Width(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::size_t TextLayout::DrawCentered(const std::string& text, double x, double y, double width,
                                     double height) const {
    const std::vector<std::string> lines = Wrap(text, width);
    Select();
    cairo_font_extents_t font;
    cairo_font_extents(_cairo, &font);
    const double block = _lineHeight * static_cast<double>(lines.size());
    // Centres the block, then the glyphs within their line. With a box 200 high, one line of 88,
    // ascent 70 and descent 20, the baseline is y + 56 + 69 = y + 125. A block taller than the box
    // starts above y.
    double baseline = y + (height - block) / 2 + (_lineHeight + font.ascent - font.descent) / 2;
    for (const std::string& line : lines) {
        cairo_move_to(_cairo, x + (width - Width(line)) / 2, baseline);
        cairo_show_text(_cairo, line.c_str());
        baseline += _lineHeight;
    }
    return lines.size();
}

} // namespace Quillane::Tools
