/*
 * Reads SVG text with librsvg and settles the pixel size, then either reports that size or draws
 * the document with cairo. Measure and Rasterize both go through Open, which is what keeps their
 * sizes equal. Open replaces the width and height passed to it with the final ones, and on success
 * its caller owns the handle and must unref it.
 */
#include "platform/render/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Pixels.h"

namespace Quillane {

namespace {

// The document's own size in pixels, from width/height or else its viewBox.
bool IntrinsicSize(RsvgHandle* handle, double& width, double& height) {
    // This fails when the width or height is missing or is a percentage, which has no pixel value
    // by itself; the viewBox then decides.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0)
        return true;
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength w, h;
    RsvgRectangle viewBox;
    // Only the viewBox results are used below; the lengths are requested because the call reports
    // them together.
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) return false;
    width = viewBox.width;
    height = viewBox.height;
    return true;
}

// The document read, and the size it is drawn at; null (error set) when it cannot be.
RsvgHandle* Open(std::string_view svg, int& width, int& height, std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &gerror);
    if (handle == nullptr) {
        error = gerror != nullptr ? gerror->message : "unreadable SVG";
        if (gerror != nullptr) g_error_free(gerror);
        return nullptr;
    }
    double docWidth = 0, docHeight = 0;
    if (!IntrinsicSize(handle, docWidth, docHeight)) {
        g_object_unref(handle);
        error = "SVG has no size (neither width/height nor viewBox)";
        return nullptr;
    }
    if (width <= 0 && height <= 0) {
        width = static_cast<int>(std::lround(docWidth));
        height = static_cast<int>(std::lround(docHeight));
    } else if (width <= 0) {
        // For a 200 x 100 document, height 50 with width 0 gives 50 * 200 / 100 = 100. The minimum
        // of 1 keeps a very narrow document from rounding to no width.
        width = std::max(1, static_cast<int>(std::lround(height * docWidth / docHeight)));
    } else if (height <= 0) {
        height = std::max(1, static_cast<int>(std::lround(width * docHeight / docWidth)));
    }
    constexpr int maxSide = 16384;
    // Checked after the missing side is derived, since an extreme aspect ratio can make that side
    // huge even when the requested one is small.
    if (width > maxSide || height > maxSide) {
        g_object_unref(handle);
        error = "SVG raster size too large";
        return nullptr;
    }
    return handle;
}

} // namespace

std::optional<SvgRasterizer::Size> SvgRasterizer::Measure(std::string_view svg, int width, int height,
                                                          std::string& error) {
    RsvgHandle* handle = Open(svg, width, height, error);
    if (handle == nullptr) return std::nullopt;
    g_object_unref(handle);
    return Size{width, height};
}

std::optional<SvgRasterizer::Image> SvgRasterizer::Rasterize(std::string_view svg, int width, int height,
                                                             std::string& error) {
    RsvgHandle* handle = Open(svg, width, height, error);
    if (handle == nullptr) return std::nullopt;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The viewport covers the whole surface; librsvg fits the document inside it, so a different
    // aspect ratio leaves transparent margins instead of distorting the picture.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* gerror = nullptr;
    const bool rendered = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!rendered) {
        error = gerror != nullptr ? gerror->message : "SVG could not be rendered";
        if (gerror != nullptr) g_error_free(gerror);
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    // The pixels are copied out while the surface still exists, and it is released just after.
    Image image{width, height, Pixels::FromCairo(surface)};
    cairo_surface_destroy(surface);
    return image;
}

} // namespace Quillane
