/*
 * Normalizes e-mail addresses and checks addresses and passwords byte by byte, independently of
 * the locale. IsValidEmail() refuses surrounding blanks rather than trimming them, so raw input
 * goes through NormalizeEmail() first.
 */
#include "security/CredentialRules.h"

namespace Quillane::Server {

namespace {
bool IsBlankOrControl(unsigned char c) {
    return c <= 0x20 || c == 0x7f;
}
bool IsAsciiAlnum(unsigned char c) {
    // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61), so one range covers both cases.
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}
} // namespace

std::string NormalizeEmail(std::string_view email) {
    while (!email.empty() && IsBlankOrControl(static_cast<unsigned char>(email.front())))
        email.remove_prefix(1);
    while (!email.empty() && IsBlankOrControl(static_cast<unsigned char>(email.back())))
        email.remove_suffix(1);
    std::string result(email);
    // Only A to Z change; the bytes of accented letters stay as they are.
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

bool IsValidEmail(std::string_view email) {
    if (email.empty() || email.size() > 254) return false;
    for (char c : email)
        if (IsBlankOrControl(static_cast<unsigned char>(c))) return false;
    const auto at = email.find('@');
    if (at == 0 || at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos)
        return false;
    const std::string_view domain = email.substr(at + 1);
    const auto dot = domain.rfind('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size() &&
           domain.find("..") == std::string_view::npos;
}

bool IsValidPassword(std::string_view password) {
    // This limit counts bytes, the minimum below counts characters.
    if (password.size() > 256) return false;
    int characters = 0;
    bool digit = false;
    bool special = false;
    for (unsigned char c : password) {
        if ((c & 0xc0) != 0x80) ++characters; // count UTF-8 lead bytes: one per character
        if (c >= '0' && c <= '9')
            digit = true;
        else if (!IsAsciiAlnum(c) && !IsBlankOrControl(c))
            special = true;
    }
    // "pässword1" passes: 9 characters in 10 bytes, a digit, and the bytes of "ä" count as
    // special.
    return characters >= 8 && digit && special;
}

} // namespace Quillane::Server
