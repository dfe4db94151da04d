/*
 * Masks a copy of the text in three passes: literal known secrets first, then quoted JSON member
 * values, then Bearer tokens.
 */
#include "backend/SecretRedactor.h"

#include "backend/Account.h"
#include "backend/ConnectionKeyStore.h"

#include <regex>

namespace Quillane {

std::string SecretRedactor::Redact(std::string_view text, const std::vector<std::string>& knownSecrets) {
    std::string result(text);
    for (const std::string& secret : knownSecrets) {
        // An empty string is found at every position, so without this check the loop would insert
        // masks forever.
        if (secret.empty()) continue;
        for (std::size_t at = result.find(secret); at != std::string::npos; at = result.find(secret, at))
            result.replace(at, secret.size(), MASK);
    }
    // The value runs to its closing quote, or to the end of a cut-off answer.
    static const std::regex member(
        R"re(("(?:password|connectionKey|token|qrData)"\s*:\s*")((?:[^"\\]|\\.)*))re");
    // $1 puts back the member name and the opening quote, so "token": "abc" becomes "token":
    // "***".
    result = std::regex_replace(result, member, "$1***");
    static const std::regex bearer(R"(Bearer\s+[A-Za-z0-9._~+/=-]+)");
    return std::regex_replace(result, bearer, "Bearer ***");
}

std::vector<std::string> SecretRedactor::KnownSecrets() {
    return {ConnectionKeyStore::Get(), Account::Singleton().Password};
}

} // namespace Quillane
