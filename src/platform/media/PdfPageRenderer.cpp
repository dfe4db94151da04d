/*
 * Opens PDF bytes with poppler and turns pages into RGBA pictures. The constructor either leaves
 * an unlocked document or throws, so the other methods use _document without a check. Render
 * scales the page box to the requested pixels, lets poppler draw into an image of its own, then
 * copies that into a picture without row padding, swapping red and blue.
 */
#include "platform/media/PdfPageRenderer.h"

#include "platform/core/Log.h"
#include "platform/media/PdfError.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <climits>
#include <cstring>
#include <mutex>
#include <utility>

namespace Quillane {

namespace {

// Poppler's complaints about a damaged file go to the log rather than to stderr.
void RoutePopplerMessages() {
    // The error function is one setting for the whole process, while renderers are constructed on
    // several threads; call_once sets it a single time.
    static std::once_flag once;
    std::call_once(once, [] {
        poppler::set_debug_error_function(
            [](const std::string& message, void*) { Log::Warning("poppler: {}", message); }, nullptr);
    });
}

} // namespace

PdfPageRenderer::PdfPageRenderer(std::shared_ptr<const std::string> bytes) : _bytes(std::move(bytes)) {
    RoutePopplerMessages();
    if (!_bytes || _bytes->empty()) throw PdfError("the PDF is empty");
    // Poppler takes the length as an int, so a larger size would be cut by the cast below.
    if (_bytes->size() > static_cast<std::size_t>(INT_MAX)) throw PdfError("the PDF is too large");
    // _bytes is declared before _document and therefore destroyed after it, which keeps the data
    // alive as long as poppler reads it.
    _document.reset(poppler::document::load_from_raw_data(_bytes->data(), static_cast<int>(_bytes->size())));
    if (!_document) throw PdfError("the bytes are not a readable PDF");
    if (_document->is_locked()) throw PdfError("the PDF is protected by a password");
}

// Defined here because deleting the unique_ptr's document needs the complete poppler type.
PdfPageRenderer::~PdfPageRenderer() = default;

int PdfPageRenderer::PageCount() const {
    return _document->pages();
}

RgbaPicture PdfPageRenderer::Render(int pageIndex, int width, int height) const {
    if (pageIndex < 0 || pageIndex >= PageCount()) throw PdfError("no page " + std::to_string(pageIndex));
    // With both sides at most 8192, the picture takes at most 8192 * 8192 * 4 = 268435456 bytes.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw PdfError("render size " + std::to_string(width) + "x" + std::to_string(height) +
                       " out of bounds");
    const std::unique_ptr<poppler::page> page(_document->create_page(pageIndex));
    if (!page) throw PdfError("page " + std::to_string(pageIndex) + " unreadable");
    // A box of 612 x 792 points drawn at 1224 x 1584 pixels gets 72 * 1224 / 612 = 144 dpi both
    // ways. Other proportions give two different resolutions and stretch the page.
    const poppler::rectf box = page->page_rect();
    // Both sides are divisors in the resolutions below.
    if (box.width() <= 0 || box.height() <= 0)
        throw PdfError("page " + std::to_string(pageIndex) + " has no size");

    poppler::page_renderer renderer;
    renderer.set_render_hint(poppler::page_renderer::antialiasing);
    renderer.set_render_hint(poppler::page_renderer::text_antialiasing);
    renderer.set_paper_color(0xFFFFFFFF);
    renderer.set_image_format(poppler::image::format_argb32);
    // Resolutions that make the page exactly width x height pixels.
    const poppler::image image = renderer.render_page(page.get(), 72.0 * width / box.width(),
                                                      72.0 * height / box.height(), 0, 0, width, height);
    // A larger image is accepted, since the copy reads just width x height of it; a smaller one
    // would be read past its end.
    if (!image.is_valid() || image.width() < width || image.height() < height)
        throw PdfError("page " + std::to_string(pageIndex) + " could not be drawn");

    RgbaPicture picture{width, height,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    // 0xAARRGGBB words, stored B G R A on this machine's little-endian memory; the paper is opaque.
    for (int y = 0; y < height; ++y) {
        // Poppler's rows may be padded, so each start comes from bytes_per_row, while the output
        // rows are exactly width * 4 bytes.
        const auto* in = reinterpret_cast<const std::uint8_t*>(image.const_data()) +
                         static_cast<std::ptrdiff_t>(y) * image.bytes_per_row();
        std::uint8_t* out = picture.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, in += 4, out += 4) {
            // For example, 0xFF102030 lies in memory as 30 20 10 FF and leaves as 10 20 30 FF.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = in[3];
        }
    }
    return picture;
}

} // namespace Quillane
