#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

// Renders SVG documents with librsvg into straight-alpha RGBA8 at the pixel size they are drawn at.
class SvgRasterizer {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    // The document scaled to fit width x height (aspect kept, centred); a zero side follows the
    // document's aspect ratio. nullopt and `error` set when the document cannot be read.
    static std::optional<Image> Rasterize(std::string_view svg, int width, int height, std::string& error);
    // The pixel size Rasterize gives for the same arguments, reading the document without drawing it.
    struct Size {
        int width, height;
    };
    static std::optional<Size> Measure(std::string_view svg, int width, int height, std::string& error);
};

} // namespace Quillane
