#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace Quillane {

// The SVG text a picture was rasterized from, kept beside its pixels so that the renderer can
// rasterize it again at exactly the size it is drawn at. Those rasters are kept by size while they
// are drawn, and let go once unused for a while (about two seconds of frames). Rasters are made on the
// WorkerPool: one just asked for is pending.
class SvgDocument : public std::enable_shared_from_this<SvgDocument> {
public:
    explicit SvgDocument(std::string svg) : _svg(std::move(svg)) {}

    const std::string& text() const { return _svg; }
    // The document rasterized at width x height, for drawing in `frame` (a renderer's frame count);
    // transparent (logged) when it cannot be.
    Texture RasterAt(int width, int height, long long frame);
    std::size_t rasterCount() const { return _rasters.size(); }

private:
    static constexpr long long KeptFrames = 120;
    struct Raster {
        int width, height;
        Texture texture;
        long long lastUse;
    };
    std::string _svg;
    std::vector<Raster> _rasters;
};

} // namespace Quillane
