/*
 * Steps through UTF-8 bytes one code point at a time and converts between code points and bytes.
 * SequenceLength is the base: Length, Offset and Decode rely on it to find where each sequence
 * ends, and it returns at least 1, so their loops move forward even over malformed text.
 */
#include "platform/gui/Utf8.h"

namespace Quillane {

// pos must be below text.size(), because the lead byte is read without a check.
size_t Utf8::SequenceLength(std::string_view text, size_t pos) {
    auto lead = static_cast<unsigned char>(text[pos]);
    // The lead byte's top bits give the length: 0xE2 >> 4 is 0xE, so three bytes are expected.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xe  ? 3
                    : (lead >> 3) == 0x1e ? 4
                                          : 1;
    // A truncated sequence counts as its remaining bytes so that iteration always ends.
    for (size_t i = 1; i < length; ++i)
        if (pos + i >= text.size() || (static_cast<unsigned char>(text[pos + i]) & 0xc0) != 0x80) return i;
    return length;
}

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); pos += SequenceLength(text, pos))
        ++count;
    return count;
}

size_t Utf8::Offset(std::string_view text, size_t index) {
    size_t pos = 0;
    for (; pos < text.size() && index > 0; --index)
        pos += SequenceLength(text, pos);
    return pos;
}

// Strips the marker bits and joins the payloads, six bits per continuation byte: E2 82 AC gives
// 0x2000 | 0x80 | 0x2C = 0x20AC.
char32_t Utf8::Decode(std::string_view text, size_t pos) {
    size_t length = SequenceLength(text, pos);
    auto byte = [&](size_t i) { return char32_t(static_cast<unsigned char>(text[pos + i])); };
    switch (length) {
    case 2:
        return ((byte(0) & 0x1f) << 6) | (byte(1) & 0x3f);
    case 3:
        return ((byte(0) & 0x0f) << 12) | ((byte(1) & 0x3f) << 6) | (byte(2) & 0x3f);
    case 4:
        return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3f) << 12) | ((byte(2) & 0x3f) << 6) |
               (byte(3) & 0x3f);
    default:
        return byte(0);
    }
}

// The reverse of Decode: 0x20AC is below 0x10000, so it becomes the three bytes E2 82 AC.
void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xc0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += char(0xe0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    } else {
        out += char(0xf0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3f));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    }
}

} // namespace Quillane
