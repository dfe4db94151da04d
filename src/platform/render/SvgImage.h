#pragma once

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/SvgDocument.h"
#include "platform/render/Texture.h"

namespace Quillane {

// An SVG picture kept as its document, so it can be rasterized at the size it is drawn at (sharp
// on every screen) rather than scaled from one bitmap. The last few sizes drawn are kept.
class SvgImage {
public:
    // nullptr (logged) when the document cannot be read or has no size.
    static std::shared_ptr<SvgImage> FromData(std::string svg);
    static std::shared_ptr<SvgImage> FromFile(const std::filesystem::path& path);

    // The document's own size in pixels (its width and height, or its viewBox).
    int width() const { return _natural.width(); }
    int height() const { return _natural.height(); }
    // The picture at its own size.
    const Texture& natural() const { return _natural; }
    // The picture for drawing `pixels` wide: rasterized at a size a little above that, in steps of
    // about 15 % so that a scale animation does not rasterize every frame (pending at first).
    Texture ForWidth(float pixels);
    static int StepWidth(float pixels);

private:
    SvgImage(std::shared_ptr<SvgDocument> document, Texture natural)
        : _document(std::move(document)), _natural(std::move(natural)) {}

    static constexpr std::size_t KeptSizes = 4;
    std::shared_ptr<SvgDocument> _document;
    Texture _natural;
    std::list<std::pair<int, Texture>> _sizes; // most recent first
};

} // namespace Quillane
