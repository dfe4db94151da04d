#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

// Hides secrets in a text bound for a log line or an error report: the values of the JSON members that
// carry credentials ("password", "connectionKey", "token", "qrData"), Bearer tokens, and every known
// secret wherever it appears (an echoed page may quote one outside JSON).
class SecretRedactor {
public:
    static constexpr std::string_view MASK = "***";

    static std::string Redact(std::string_view text, const std::vector<std::string>& knownSecrets = {});
    // The secrets of this run: the stored connection key and the signed-in account's password.
    static std::vector<std::string> KnownSecrets();
    static std::string RedactKnown(std::string_view text) { return Redact(text, KnownSecrets()); }
};

} // namespace Quillane
