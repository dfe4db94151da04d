#pragma once

#include <cairo.h>
#include <filesystem>
#include <librsvg/rsvg.h>
#include <memory>
#include <string>
#include <string_view>

namespace Quillane::Tools {

// An SVG document loaded with librsvg, drawn with cairo at any size (the art is always drawn at its final
// size).
class SvgRaster {
public:
    // Throws std::runtime_error with the file's path and librsvg's message.
    explicit SvgRaster(const std::filesystem::path& path);
    // The same from bytes in memory; name only labels errors.
    SvgRaster(std::string_view bytes, const std::filesystem::path& name);

    double Width() const { return _width; }
    double Height() const { return _height; }

    // Draws the whole document, or the element with the given id ("#arm"), into the rectangle (x, y, w, h)
    // of the cairo context's current user space, keeping the document's own layout.
    void Render(cairo_t* cairo, double x, double y, double width, double height,
                const std::string& id = {}) const;
    // Bounds of an element in document units, for pivots and anchors marked in the art.
    RsvgRectangle Bounds(const std::string& id) const;

    // A fresh ARGB surface of the given pixel size with the document drawn to fill it.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> Rasterize(int width, int height) const;

private:
    void ReadSize();

    std::unique_ptr<RsvgHandle, void (*)(gpointer)> _handle;
    std::filesystem::path _path;
    double _width = 0;
    double _height = 0;
};

} // namespace Quillane::Tools
