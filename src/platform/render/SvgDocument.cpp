#include "platform/render/SvgDocument.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/SvgRasterizer.h"

namespace Quillane {

Texture SvgDocument::RasterAt(int width, int height, long long frame) {
    std::erase_if(_rasters, [frame](const Raster& r) { return frame - r.lastUse > KeptFrames; });
    auto it = std::find_if(_rasters.begin(), _rasters.end(),
                           [&](const Raster& r) { return r.width == width && r.height == height; });
    if (it != _rasters.end()) {
        it->lastUse = frame;
        return it->texture;
    }
    if (_failed) return {};
    std::string error;
    auto image = SvgRasterizer::Rasterize(_svg, width, height, error);
    if (!image) {
        Log::Error("SVG picture at {}x{}: {}", width, height, error);
        _failed = true;
        return {};
    }
    Texture raster = Texture::FromPixels(image->width, image->height, std::move(image->rgba));
    _rasters.push_back({width, height, raster, frame});
    return raster;
}

} // namespace Quillane
