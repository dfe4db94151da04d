/*
 * Decodes the scanned text and picks out the two values the sign-in page needs, giving nothing at
 * the first check that fails.
 */
#include "screens/SignInQrData.h"

#include "platform/core/Log.h"

#include <sodium.h>

#include <charconv>
#include <vector>

namespace Quillane {

namespace {

// Tries the standard alphabet, then the URL-safe one, skipping spaces and line breaks. The text's
// own length is enough room, as Base64 turns 4 characters into 3 bytes.
std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    for (const int variant : {sodium_base64_VARIANT_ORIGINAL, sodium_base64_VARIANT_URLSAFE}) {
        if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                              text.size(), " \r\n", &length, nullptr, variant) == 0) {
            bytes.resize(length);
            return bytes;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<SignInQrData> SignInQrData::Parse(std::string_view qrText) {
    const auto text = FromBase64(qrText);
    if (!text) {
        Log::Warning("Sign-in QR code: not Base64, sent as it is");
        return std::nullopt;
    }
    std::vector<std::string_view> parts;
    std::string_view rest = *text;
    for (std::size_t bar; (bar = rest.find('|')) != std::string_view::npos; rest.remove_prefix(bar + 1))
        parts.push_back(rest.substr(0, bar));
    // The rest after the last bar is a part too, even when empty, so three bars always give four
    // parts.
    parts.push_back(rest);
    if (parts.size() != 4) return std::nullopt;
    std::int32_t profile = 0;
    const std::string_view id = parts[2];
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), profile);
    // The whole part must be a number that fits: "34" gives 34, while "34x" stops early and is
    // refused, as are an empty part and an overflow.
    if (id.empty() || error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return SignInQrData{std::string(parts[0]), profile};
}

} // namespace Quillane
