/*
 * Picks a check by file extension and returns the fault as text, where an empty string means
 * accepted. JSON is parsed and the result dropped, SVG is loaded through the rasteriser, and other
 * files pass unread.
 */
#include "contentcopy/ContentValidator.h"

#include "svgrender/SvgRaster.h"

#include <algorithm>
#include <boost/json/stream_parser.hpp>
#include <stdexcept>

namespace Quillane::Tools {

std::string ContentValidator::Check(const std::filesystem::path& path, std::string_view bytes) {
    const std::string extension = path.extension().string();
    if (extension == ".json") return CheckJson(bytes);
    if (extension == ".svg") return CheckSvg(bytes);
    return {};
}

std::string ContentValidator::CheckJson(std::string_view bytes) {
    boost::json::stream_parser parser;
    boost::system::error_code error;
    const std::size_t consumed = parser.write(bytes.data(), bytes.size(), error);
    // Input that merely stops too early, such as {"a":1, is no error for write; finish rejects it.
    if (!error) parser.finish(error);
    if (!error) return {};
    const std::string_view before = bytes.substr(0, std::min(consumed, bytes.size()));
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const auto lineStart = before.rfind('\n');
    const auto column = 1 + before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + error.message();
}

std::string ContentValidator::CheckSvg(std::string_view bytes) {
    try {
        // Built only for the exception its constructor throws on a bad drawing.
        SvgRaster{bytes, "svg"};
    } catch (const std::runtime_error& error) {
        // The message starts with the placeholder name; the caller prefixes the real path.
        return std::string(error.what()).substr(std::string_view("svg: ").size());
    }
    return {};
}

} // namespace Quillane::Tools
