/*
 * Loads SVG pieces by name, swaps colours in their text and keeps the result, so the same piece
 * with the same swaps is parsed once. Piece checks the name, looks the combination up and reads
 * the file only when nothing is stored for it.
 */
#include "bookgen/ArtLibrary.h"

#include "common/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Quillane::Tools {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Replaces a colour wherever the document names it, whatever the case of its hex digits.
std::string Recolored(std::string svg, const std::vector<ColorSwap>& recolor) {
    // The search runs on a lower-case copy that gets the same replacements, so a position found in
    // it is also right in svg. Swaps apply in order, and a later one also changes colours written
    // by an earlier one.
    std::string lower = Lower(svg);
    for (const ColorSwap& swap : recolor) {
        const std::string from = Lower(swap.from);
        for (std::size_t at = lower.find(from); at != std::string::npos;
             at = lower.find(from, at + swap.to.size())) {
            svg.replace(at, from.size(), swap.to);
            lower.replace(at, from.size(), Lower(swap.to));
        }
    }
    return svg;
}

bool IsPieceName(const std::string& name) {
    // Without slashes or dots a name cannot lead out of the art folder.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

} // namespace

const SvgRaster& ArtLibrary::Piece(const std::string& name, const std::vector<ColorSwap>& recolor) {
    if (!IsPieceName(name)) throw std::runtime_error("\"" + name + "\" is not the name of a piece of art");
    std::string key = name;
    for (const ColorSwap& swap : recolor)
        key += "|" + swap.from + ">" + swap.to;
    // If loading throws, the entry stays null and the next call tries again.
    auto& piece = _loaded[key];
    if (!piece) {
        const std::filesystem::path file = _folder / (name + ".svg");
        if (!std::filesystem::exists(file))
            throw std::runtime_error(file.string() + ": no such piece of art");
        piece = std::make_unique<SvgRaster>(Recolored(AtomicFile::Read(file), recolor), file);
    }
    return *piece;
}

} // namespace Quillane::Tools
