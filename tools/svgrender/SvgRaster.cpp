/*
 * Loads an SVG through librsvg from a file or from memory, and draws the whole of it or one
 * element with cairo. Both constructors end in ReadSize, so an object that exists has a positive
 * width and height, which Bounds and callers can rely on. Librsvg's errors arrive as GError and
 * leave as std::runtime_error, by way of Failure.
 */
#include "svgrender/SvgRaster.h"

#include <stdexcept>

namespace Quillane::Tools {

namespace {

// Takes over the GError and frees it, after copying its message; the caller must not use it again.
// With a null error the fallback text is used.
std::runtime_error Failure(const std::filesystem::path& path, GError* error, const std::string& fallback) {
    std::string message = path.string() + ": " + (error ? error->message : fallback);
    if (error) g_error_free(error);
    return std::runtime_error(message);
}

} // namespace

SvgRaster::SvgRaster(const std::filesystem::path& path) : _handle(nullptr, g_object_unref), _path(path) {
    GError* error = nullptr;
    _handle.reset(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!_handle) throw Failure(path, error, "unreadable SVG");
    ReadSize();
}

SvgRaster::SvgRaster(std::string_view bytes, const std::filesystem::path& name)
    : _handle(nullptr, g_object_unref), _path(name) {
    GError* error = nullptr;
    _handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error));
    if (!_handle) throw Failure(name, error, "unreadable SVG");
    ReadSize();
}

// Takes the size from the width and height if librsvg can turn them into pixels, else from the
// viewBox: a viewBox of "0 0 300 200" alone gives 300 by 200. A size that is zero or still unset
// throws.
void SvgRaster::ReadSize() {
    // A document with only a viewBox is fine: the game draws it at whatever size it needs.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(_handle.get(), &_width, &_height)) {
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(_handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                             &viewBox);
        if (hasViewBox) {
            _width = viewBox.width;
            _height = viewBox.height;
        }
    }
    if (_width <= 0 || _height <= 0)
        throw Failure(_path, nullptr, "the SVG has no size (give it a width and height or a viewBox)");
}

// An element is drawn where it sits in the whole document, so several elements drawn with the same
// rectangle line up with each other. The id is handed to librsvg as it is and needs its leading
// "#".
void SvgRaster::Render(cairo_t* cairo, double x, double y, double width, double height,
                       const std::string& id) const {
    const RsvgRectangle viewport{x, y, width, height};
    GError* error = nullptr;
    const bool drawn = id.empty()
                           ? rsvg_handle_render_document(_handle.get(), cairo, &viewport, &error)
                           : rsvg_handle_render_layer(_handle.get(), cairo, id.c_str(), &viewport, &error);
    if (!drawn) throw Failure(_path, error, "cannot draw " + (id.empty() ? std::string("the document") : id));
}

// The viewport is the document's own size, so the result is not scaled to some drawing size. The
// logical rectangle is returned, which leaves out stroke widths; the ink rectangle would include
// them.
RsvgRectangle SvgRaster::Bounds(const std::string& id) const {
    const RsvgRectangle viewport{0, 0, _width, _height};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(_handle.get(), id.c_str(), &viewport, &ink, &logical, &error))
        throw Failure(_path, error, "no element " + id);
    return logical;
}

std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> SvgRaster::Rasterize(int width,
                                                                                  int height) const {
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    cairo_t* cairo = cairo_create(surface.get());
    Render(cairo, 0, 0, width, height);
    cairo_destroy(cairo);
    // Cairo may hold back drawing; the flush completes it before a caller reads the pixels
    // directly.
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace Quillane::Tools
