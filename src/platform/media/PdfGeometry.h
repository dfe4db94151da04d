#pragma once

namespace Quillane {

// A size in PDF units (points, 1/72 inch).
struct PdfSize {
    double width = 0;
    double height = 0;
};

// A rectangle on a page: PDF units from the page's top-left corner, y down (poppler's text
// coordinates), or device pixels in the same orientation once converted.
struct PdfRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // The same rectangle on a device of that size showing the whole page.
    PdfRect ToDevice(PdfSize page, double deviceWidth, double deviceHeight) const {
        const double sx = page.width > 0 ? deviceWidth / page.width : 0;
        const double sy = page.height > 0 ? deviceHeight / page.height : 0;
        return {x * sx, y * sy, width * sx, height * sy};
    }
};

// One whole-word occurrence in a page's text: its first character's index in the page text, its
// length in characters and the rectangle it covers (one line).
struct PdfTextMatch {
    int start = 0;
    int length = 0;
    PdfRect rect;
};

} // namespace Quillane
