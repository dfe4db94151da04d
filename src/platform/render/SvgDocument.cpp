/*
 * Hands out one texture per exact pixel size, dropping stale ones before each lookup so that the
 * list cannot keep sizes no longer drawn.
 */
#include "platform/render/SvgDocument.h"

#include <algorithm>

namespace Quillane {

Texture SvgDocument::RasterAt(int width, int height, long long frame) {
    std::erase_if(_rasters, [frame](const Raster& r) { return frame - r.lastUse > KeptFrames; });
    auto it = std::find_if(_rasters.begin(), _rasters.end(),
                           [&](const Raster& r) { return r.width == width && r.height == height; });
    if (it != _rasters.end()) {
        it->lastUse = frame;
        return it->texture;
    }
    // shared_from_this requires that a shared_ptr already owns this document.
    Texture raster = Texture::RasterOf(shared_from_this(), width, height);
    _rasters.push_back({width, height, raster, frame});
    return raster;
}

} // namespace Quillane
