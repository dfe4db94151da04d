#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane {

// The activity types. The numbers travel on the wire, are stored by the server and on the device,
// so the game and the server share this one definition.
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

inline constexpr std::int32_t LEVEL_TYPE_COUNT = static_cast<std::int32_t>(ELevelType::COUNT);

// The enumeration names, as content may write a type by name rather than by number.
inline constexpr std::array<std::string_view, LEVEL_TYPE_COUNT> LEVEL_TYPE_NAMES = {
    "AlphabeticPrinciple", "Decodage",  "Hangman",       "Memory", "Paint",
    "ReadAlone",           "ReadAloud", "WritingLetters"};

constexpr std::int32_t ToInt(ELevelType type) {
    return static_cast<std::int32_t>(type);
}

constexpr bool IsLevelType(std::int32_t value) {
    return value >= 0 && value < LEVEL_TYPE_COUNT;
}

// The enumeration name ("Hangman"); empty outside 0..7.
std::string_view LevelTypeEnumName(ELevelType type);
// The type of an enumeration name or of its decimal value ("Hangman" or "2"), as content and the
// command line write it; nothing for anything else.
std::optional<ELevelType> LevelTypeFromText(std::string_view text);

} // namespace Quillane
