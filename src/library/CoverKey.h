#pragma once

#include <string>
#include <string_view>

namespace Quillane {

// The name of a cover in both caches: the MD5 digest of the URL's bytes as 32 upper-case hexadecimal
// digits.
std::string CoverKey(std::string_view url);

} // namespace Quillane
