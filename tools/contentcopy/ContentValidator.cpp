#include "contentcopy/ContentValidator.h"

#include <algorithm>
#include <boost/json/stream_parser.hpp>
#include <librsvg/rsvg.h>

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
    if (!error) parser.finish(error);
    if (!error) return {};
    const std::string_view before = bytes.substr(0, std::min(consumed, bytes.size()));
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const auto lineStart = before.rfind('\n');
    const auto column = 1 + before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + error.message();
}

std::string ContentValidator::CheckSvg(std::string_view bytes) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
    if (!handle) {
        std::string message = error ? error->message : "unreadable SVG";
        if (error) g_error_free(error);
        return message;
    }
    gdouble width = 0, height = 0;
    const bool sized = rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height);
    g_object_unref(handle);
    if (!sized || width <= 0 || height <= 0)
        return "the SVG has no size in pixels (give it a width and height or a viewBox)";
    return {};
}

} // namespace Quillane::Tools
