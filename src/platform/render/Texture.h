#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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
// A lazy texture has its size at once and its pixels when they are wanted: made on the WorkerPool once
// Request()ed (ready() tells when they are there), or at once by whatever reads them first. Pictures
// from SVG are lazy, so one that is only ever drawn at another size is never rasterized at its own.
class Texture {
public:
    Texture() = default;

    // Empty texture (false) and an error logged when the input cannot be read.
    static Texture FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
    static Texture FromPngFile(const std::filesystem::path& path);
    // SVG rasterized at width x height pixels (a zero side follows the image's aspect ratio), lazily.
    // The document is read at once, for its size and its errors.
    static Texture FromSvgFile(const std::filesystem::path& path, int width, int height = 0);
    static Texture FromSvgData(std::string_view svg, int width, int height = 0);
    static Texture FromSvgDocument(std::shared_ptr<SvgDocument> document, int width, int height = 0);
    // The document at exactly width x height, requested at once, without keeping the document (its
    // rasters by size are made so).
    static Texture RasterOf(std::shared_ptr<const SvgDocument> document, int width, int height);
    static Texture CreateRenderTarget(int width, int height);
    // A texture of that size whose pixels `make` returns (width x height x 4 bytes; anything else, as
    // when the picture cannot be made, leaves it transparent). `make` may run on a worker thread.
    static Texture Lazy(int width, int height, std::function<std::vector<std::uint8_t>()> make);

    explicit operator bool() const { return _data != nullptr; }
    // False while a lazy texture's pixels are not there yet.
    bool ready() const;
    // Starts making them on the WorkerPool (once; nothing for other textures).
    void Request() const;
    // Makes sure they are there: waits for the worker, or makes them now when not requested.
    void Wait() const;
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
    // The picture as PNG bytes (empty, logged, when it has no pixels or cannot be encoded).
    std::vector<std::uint8_t> EncodePng() const;

    // Expires when the last copy is gone, so a renderer can free what it uploaded.
    std::weak_ptr<const void> lifetime() const { return _data; }

    friend bool operator==(const Texture& a, const Texture& b) { return a._data == b._data; }

private:
    struct Data;
    struct Delivery;
    // A new image of that size with its own identity.
    static std::shared_ptr<Data> NewData(int width, int height);
    explicit Texture(std::shared_ptr<Data> data) : _data(std::move(data)) {}
    std::shared_ptr<Data> _data;
};

} // namespace Quillane
