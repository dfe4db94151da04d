/*
 * Loads an SVG once and then serves textures of it in stepped widths. Both factories end in a
 * raster at the document's own size, which doubles as the validity check and as the fallback when
 * a later size fails.
 */
#include "platform/render/SvgImage.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace Quillane {

std::shared_ptr<SvgImage> SvgImage::FromData(std::string svg) {
    auto document = std::make_shared<SvgDocument>(std::move(svg));
    Texture natural = Texture::FromSvgDocument(document, 0, 0);
    if (!natural) return nullptr;
    return std::shared_ptr<SvgImage>(new SvgImage(std::move(document), std::move(natural)));
}

std::shared_ptr<SvgImage> SvgImage::FromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("SvgImage: cannot open {}", path.string());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto image = FromData(text.str());
    if (!image) Log::Error("SvgImage: {} is not a usable SVG picture", path.string());
    return image;
}

int SvgImage::StepWidth(float pixels) {
    constexpr float step = 1.15f;
    const float clamped = std::clamp(pixels, 1.0f, 4096.0f);
    // The exponent is rounded up to a whole step: 100 gives 32.95, so 33, and 1.15^33 = 100.7
    // becomes 101. The clamp bounds the input, so the result can pass 4096 by part of a step.
    return static_cast<int>(std::ceil(std::pow(step, std::ceil(std::log(clamped) / std::log(step)) - 1e-4f)));
}

Texture SvgImage::ForWidth(float pixels) {
    const int wanted = StepWidth(pixels);
    if (wanted == _natural.width()) return _natural;
    auto it = std::find_if(_sizes.begin(), _sizes.end(),
                           [wanted](const auto& entry) { return entry.first == wanted; });
    if (it != _sizes.end()) {
        _sizes.splice(_sizes.begin(), _sizes, it);
        return it->second;
    }
    Texture raster = Texture::FromSvgDocument(_document, wanted, 0);
    // A failed size is not stored, so the next call for it tries again.
    if (!raster) return _natural;
    _sizes.emplace_front(wanted, raster);
    if (_sizes.size() > KeptSizes) _sizes.pop_back();
    return raster;
}

} // namespace Quillane
