#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace Quillane::Tools {

// A child's text set in one face and size: broken into lines at spaces (never at the narrow no-break
// space before ! ? : ;), each line centred, the block centred in its box. Drawn as text, so the PDF
// keeps the words a reader can search.
class TextLayout {
public:
    TextLayout(cairo_t* cairo, cairo_font_face_t* face, double size, double lineHeight)
        : _cairo(cairo), _face(face), _size(size), _lineHeight(lineHeight) {}

    std::vector<std::string> Wrap(const std::string& text, double width) const;
    // Returns the number of lines drawn.
    std::size_t DrawCentered(const std::string& text, double x, double y, double width, double height) const;

private:
    double Width(const std::string& text) const;
    void Select() const;

    cairo_t* _cairo;
    cairo_font_face_t* _face;
    double _size;
    double _lineHeight;
};

} // namespace Quillane::Tools
