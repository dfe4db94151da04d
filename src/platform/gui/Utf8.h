#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quillane {

// Code-point steps over UTF-8 text: carets, limits and masks count characters, not bytes.
class Utf8 {
public:
    // Byte length of the sequence starting at text[pos] (1 for a stray continuation byte).
    static size_t SequenceLength(std::string_view text, size_t pos);
    static size_t Length(std::string_view text);
    // Byte offset of the index-th character (text.size() past the end).
    static size_t Offset(std::string_view text, size_t index);
    static char32_t Decode(std::string_view text, size_t pos);
    static void Append(std::string& out, char32_t codePoint);
};

} // namespace Quillane
