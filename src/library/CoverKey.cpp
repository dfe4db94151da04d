/*
 * Hashes a URL and spells the digest as text, so any URL gives a short name without slashes.
 */
#include "library/CoverKey.h"

#include <openssl/evp.h>

#include <array>

namespace Quillane {

std::string CoverKey(std::string_view url) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(url.data(), url.size(), digest.data(), &length, EVP_md5(), nullptr);
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string key;
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first: byte 0x3F becomes "3F".
        key.push_back(HEX[digest[i] >> 4]);
        key.push_back(HEX[digest[i] & 0xF]);
    }
    return key;
}

} // namespace Quillane
