#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace Quillane {

class SvgDocument;

// An image the renderers draw: RGBA8 pixels with straight (not premultiplied) alpha, rows top to
// bottom. Copies share one image. The pixels stay on the CPU side; each renderer uploads them on
// first draw and again after UpdatePixels, so textures can be made before any window exists.
// A render target has no CPU pixels: it lives in the renderer that draws into it.
class Texture {
public:
    Texture() = default;

    // Empty texture (false) and an error logged when the input cannot be read.
    static Texture FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
    static Texture FromPngFile(const std::filesystem::path& path);
    // SVG rasterized at width x height pixels; a zero side follows the image's aspect ratio.
    static Texture FromSvgFile(const std::filesystem::path& path, int width, int height = 0);
    static Texture FromSvgData(std::string_view svg, int width, int height = 0);
    static Texture FromSvgDocument(std::shared_ptr<SvgDocument> document, int width, int height = 0);
    static Texture CreateRenderTarget(int width, int height);

    explicit operator bool() const { return _data != nullptr; }
    int width() const;
    int height() const;
    bool isRenderTarget() const;
    // Process-unique identity of the shared image (0 for an empty texture).
    std::uint64_t id() const;
    // Bumped by UpdatePixels so renderers know to upload again.
    std::uint32_t version() const;

    const std::vector<std::uint8_t>& pixels() const;
    Color GetPixel(int x, int y) const;
    // Replaces the whole image (same size); every copy sees the change.
    void UpdatePixels(std::vector<std::uint8_t> rgba);
    // The SVG document a texture made from SVG was rasterized from (null for others): the renderer
    // rasterizes it again at the size it is drawn at.
    const std::shared_ptr<SvgDocument>& svgDocument() const;
    // Whether this texture should be filtered smoothly when scaled (true) or kept sharp.
    bool smooth() const;
    void SetSmooth(bool smooth);

    bool SavePng(const std::filesystem::path& path) const;

    // Expires when the last copy is gone, so a renderer can free what it uploaded.
    std::weak_ptr<const void> lifetime() const { return _data; }

    friend bool operator==(const Texture& a, const Texture& b) { return a._data == b._data; }

private:
    struct Data;
    explicit Texture(std::shared_ptr<Data> data) : _data(std::move(data)) {}
    std::shared_ptr<Data> _data;
};

} // namespace Quillane
