/*
 * Makes, loads and stores the fingerprint that tells whether a clip is still current. A missing
 * file reads as an empty string, which never equals the hexadecimal text Of returns, so such a
 * clip counts as changed.
 */
#include "voicegen/ClipStamp.h"

#include "common/AtomicFile.h"

#include <fstream>
#include <sodium.h>

namespace Quillane::Tools {

std::string ClipStamp::Of(const std::string& text, const std::string& settingsKey) {
    // The newline keeps the two parts apart: "a" with "bc" and "ab" with "c" hash differently.
    const std::string input = settingsKey + '\n' + text;
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(input.data()), input.size(),
                       nullptr, 0);
    char hex[sizeof hash * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

std::string ClipStamp::Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string stamp;
    std::getline(in, stamp);
    return stamp;
}

void ClipStamp::Write(const std::filesystem::path& path, const std::string& stamp) {
    AtomicFile::Write(path, stamp + '\n');
}

} // namespace Quillane::Tools
