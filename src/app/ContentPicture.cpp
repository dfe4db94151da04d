/*
 * Resolves a resource path to a picture file, checking the path before it is joined to the content
 * root, then preferring SVG over PNG.
 */
#include "app/ContentPicture.h"

#include "platform/core/Log.h"
#include "platform/io/Resources.h"

#include <filesystem>
#include <string>

namespace Quillane {

Texture LoadContentPicture(std::string_view resourcePath, int width, int height) {
    if (!Resources::IsValidPath(resourcePath)) {
        Log::Error("Picture path refused: \"{}\"", resourcePath);
        return {};
    }
    const std::filesystem::path base = Resources::root() / std::string(resourcePath);
    // Concatenating keeps dots in the name: "fox.v2" becomes "fox.v2.svg", where replacing the
    // extension would lose "v2".
    if (auto svg = std::filesystem::path(base).concat(".svg"); std::filesystem::exists(svg))
        return Texture::FromSvgFile(svg, width, height);
    // The requested size is not applied to a PNG.
    if (auto png = std::filesystem::path(base).concat(".png"); std::filesystem::exists(png))
        return Texture::FromPngFile(png);
    Log::Error("Picture {} not found under {}", resourcePath, Resources::root().string());
    return {};
}

} // namespace Quillane
