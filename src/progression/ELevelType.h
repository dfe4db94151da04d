#pragma once

#include "backend/wire/ELevelType.h"

#include <optional>
#include <string_view>

namespace Quillane {

// The enumeration name ("Hangman"); empty outside 0..7.
std::string_view LevelTypeEnumName(ELevelType type);
// The type of an enumeration name or of its decimal value; nothing for anything else.
std::optional<ELevelType> LevelTypeFromText(std::string_view text);

} // namespace Quillane
