#pragma once

#include <string>

namespace Quillane {

// A grapheme in capitals or in lower case, French accented letters included (é ↔ É, ç ↔ Ç, œ ↔ Œ).
std::string ToCapitals(std::string grapheme);
std::string ToLowerCase(std::string grapheme);

} // namespace Quillane
