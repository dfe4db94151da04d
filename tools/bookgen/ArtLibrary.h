#pragma once

#include "bookgen/StorySource.h"
#include "svgrender/SvgRaster.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillane::Tools {

// The pieces the books' pictures are made of: content/books/art/<name>.svg, each loaded once per
// set of colour swaps.
class ArtLibrary {
public:
    explicit ArtLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Throws std::runtime_error naming a piece that does not exist or does not load.
    const SvgRaster& Piece(const std::string& name, const std::vector<ColorSwap>& recolor = {});

private:
    std::filesystem::path _folder;
    std::map<std::string, std::unique_ptr<SvgRaster>> _loaded;
};

} // namespace Quillane::Tools
