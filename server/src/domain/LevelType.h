#pragma once

#include "wire/ELevelType.h"

#include <array>
#include <string_view>

namespace Quillane::Server {

using Quillane::ELevelType;
using Quillane::IsLevelType;
using Quillane::LEVEL_TYPE_COUNT;
using Quillane::LEVEL_TYPE_NAMES;
using Quillane::LevelTypeFromText;
using Quillane::ToInt;

// Content folder under "GameData/": stories read aloud share the read-alone texts.
inline constexpr std::array<std::string_view, LEVEL_TYPE_COUNT> LEVEL_TYPE_FOLDERS = {
    "AlphabeticPrinciple", "Decodage",  "Hangman",       "Memory", "Paint",
    "ReadAlone",           "ReadAlone", "WritingLetters"};

} // namespace Quillane::Server
