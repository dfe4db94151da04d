#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane {

// The activity types; the values travel to the backend and are stored on the device.
enum class ELevelType : std::int32_t {
    AlphabeticPrinciple = 0,
    Decodage = 1,
    Hangman = 2,
    Memory = 3,
    Paint = 4,
    ReadAlone = 5,
    ReadAloud = 6,
    WritingLetters = 7,
    COUNT = 8,
};

constexpr std::int32_t ToInt(ELevelType type) {
    return static_cast<std::int32_t>(type);
}

// The enumeration name ("Hangman"); empty outside 0..7.
std::string_view LevelTypeEnumName(ELevelType type);
// The type of an enumeration name or of its decimal value; nothing for anything else.
std::optional<ELevelType> LevelTypeFromText(std::string_view text);

} // namespace Quillane
