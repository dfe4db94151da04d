/*
 * Writes and reads the paths of library files. Of builds the relative path from a catalogue file,
 * and Parse splits a requested one back into id, tag and extension. Parse judges only the shape:
 * whether the id exists and the tag is that file's is left to its caller.
 */
#include "api/library/LibraryFilePath.h"

#include <algorithm>
#include <charconv>

namespace Quillane::Server {

namespace {

constexpr std::size_t TAG_LENGTH = 16;

bool IsLowerHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsExtension(std::string_view text) {
    return !text.empty() && text.size() <= 5 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
    });
}

} // namespace

std::string LibraryFilePath::Tag(const StoredFile& file) {
    return file.digest.substr(0, TAG_LENGTH);
}

std::string LibraryFilePath::Of(const LibraryFile& file) {
    // ROUTE + 1 skips the leading slash, which makes the path relative to the base URL.
    return std::string(ROUTE + 1) + std::to_string(file.id) + "/" + Tag(file.content) + "." + file.extension;
}

std::optional<LibraryFilePath::Parsed> LibraryFilePath::Parse(std::string_view rest) {
    const auto slash = rest.find('/');
    const auto dot = rest.rfind('.');
    // In "12/0123456789abcdef.pdf" the slash is at 2 and the dot at 19, so the tag is the 19 - 2 -
    // 1 = 16 characters between. A dot before the slash would make that length wrap around.
    if (slash == std::string_view::npos || dot == std::string_view::npos || dot < slash) return std::nullopt;
    const std::string_view id = rest.substr(0, slash);
    const std::string_view tag = rest.substr(slash + 1, dot - slash - 1);
    const std::string_view extension = rest.substr(dot + 1);
    Parsed parsed;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), parsed.id);
    // Refusing a leading zero leaves one spelling for each id and rules out id 0; the end check
    // refuses "12x".
    if (id.empty() || id.front() == '0' || error != std::errc() || end != id.data() + id.size())
        return std::nullopt;
    if (tag.size() != TAG_LENGTH || !IsLowerHex(tag) || !IsExtension(extension)) return std::nullopt;
    parsed.tag = tag;
    parsed.extension = extension;
    return parsed;
}

} // namespace Quillane::Server
