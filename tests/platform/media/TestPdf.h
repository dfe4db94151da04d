#pragma once

#include <string>
#include <vector>

namespace Quillane::Testing {

// One page of a made-up PDF: lines of text drawn in Andika, and an optional coloured square.
struct TestPdfPage {
    std::vector<std::string> lines;
    bool redSquare = false; // a 100 x 100 point red square at (50, 50) from the top-left
};

struct TestPdfOptions {
    double width = 420;  // points
    double height = 595; // points
    double fontSize = 28;
    // Apostrophes drawn as ’ but written in the text layer as U+FFFD, as PDFs made with a font
    // that lacks a Unicode map for that glyph read.
    bool apostropheAsReplacement = false;
};

// The bytes of a PDF of those pages (cairo's PDF surface).
std::string MakeTestPdf(const std::vector<TestPdfPage>& pages, const TestPdfOptions& options = {});

// Where line `line` of a page starts and how tall it is, in points from the top-left: for checks
// of found words' rectangles.
double TestPdfLineTop(int line, const TestPdfOptions& options = {});

} // namespace Quillane::Testing
