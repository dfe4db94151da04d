#pragma once

#include "platform/media/RgbaPicture.h"

#include <memory>
#include <string>

namespace poppler {
class document;
}

namespace Quillane {

// Opens PDF bytes with poppler and draws its pages at an exact pixel size, white paper,
// anti-aliased like pdftoppm. One instance per thread: poppler documents are not shared between
// threads here.
class PdfPageRenderer {
public:
    // Throws PdfError when the bytes are not a PDF poppler can open, or it is locked.
    explicit PdfPageRenderer(std::shared_ptr<const std::string> bytes);
    ~PdfPageRenderer();

    const poppler::document& document() const { return *_document; }
    int PageCount() const;
    // Throws PdfError for a page that does not exist, a size out of bounds or a failed render.
    RgbaPicture Render(int page, int width, int height) const;

    static constexpr int MAX_SIDE = 8192;

private:
    std::shared_ptr<const std::string> _bytes; // poppler reads them in place
    std::unique_ptr<poppler::document> _document;
};

} // namespace Quillane
