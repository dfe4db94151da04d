/*
 * Checks links against a short list of schemes and hands the accepted ones to SDL to open. Mail
 * takes the same path: MailURL checks the address and builds an encoded mailto link, and OpenMail
 * passes that to OpenURL, which checks it like any other link.
 */
#include "platform/io/Browser.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <cstdio>

namespace Quillane {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test must come first, because std::equal reads as many characters from text as the
    // prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Percent-encodes everything but the unreserved characters, as a mailto header value needs.
std::string Encode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Unsigned, because isalnum is undefined for negative values and a negative char would
        // print as more than two hex digits.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            // Room for the percent sign, two hex digits and the terminator; a space becomes %20
            // and a line break %0A.
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            encoded += escape;
        }
    }
    return encoded;
}

// Needs exactly one @ with something on both sides: a@b passes, while @b, a@ and a@b@c do not. The
// allowed characters leave out ?, & and %, so MailURL can insert the address unencoded without it
// starting or altering the query.
bool IsAddress(std::string_view address) {
    const size_t at = address.find('@');
    if (at == 0 || at == std::string_view::npos || at + 1 >= address.size() ||
        address.find('@', at + 1) != std::string_view::npos)
        return false;
    return std::all_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return std::isalnum(byte) || std::string_view(".-_+@").find(c) != std::string_view::npos;
    });
}

} // namespace

bool Browser::IsAllowedURL(std::string_view url) {
    const bool hasScheme = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") ||
                           StartsWithNoCase(url, "mailto:");
    return hasScheme && std::none_of(url.begin(), url.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               // Refuses the space, the control characters below it and DEL; bytes from 0x80 up
               // pass.
               return byte <= 0x20 || byte == 0x7F;
           });
}

bool Browser::OpenURL(std::string_view url) {
    if (!IsAllowedURL(url)) {
        Log::Error("Link refused: only http, https and mailto links open");
        return false;
    }
    // SDL needs a null-terminated string, which a string_view does not promise.
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Error("The system could not open a link: {}", SDL_GetError());
        return false;
    }
    return true;
}

std::string Browser::MailURL(std::string_view address, std::string_view subject, std::string_view body) {
    if (!IsAddress(address)) return {};
    return "mailto:" + std::string(address) + "?subject=" + Encode(subject) + "&body=" + Encode(body);
}

bool Browser::OpenMail(std::string_view address, std::string_view subject, std::string_view body) {
    const std::string url = MailURL(address, subject, body);
    // A link built for an accepted address always starts with mailto:, so empty can only mean the
    // address was refused.
    if (url.empty()) {
        Log::Error("Mail refused: not an e-mail address");
        return false;
    }
    return OpenURL(url);
}

} // namespace Quillane
