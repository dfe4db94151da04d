#pragma once

#include <string>
#include <string_view>

namespace Quillane::Server {

// The address as stored and compared: surrounding blanks removed, ASCII letters in lower case.
std::string NormalizeEmail(std::string_view email);

// A plausible address: local@domain.tld, no blanks or control characters, at most 254 bytes.
bool IsValidEmail(std::string_view normalizedEmail);

// At least 8 characters, one digit and one special character (anything but an ASCII letter, a
// digit or a blank); at most 256 bytes so hashing stays bounded.
bool IsValidPassword(std::string_view password);

} // namespace Quillane::Server
