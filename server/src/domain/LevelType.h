#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Server {

// The activity types; the numeric values travel on the wire and are stored.
enum class ELevelType : int32_t {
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

inline constexpr int32_t LEVEL_TYPE_COUNT = static_cast<int32_t>(ELevelType::COUNT);

// Enumeration names, as content may write a type by name rather than by number.
inline constexpr std::array<std::string_view, LEVEL_TYPE_COUNT> LEVEL_TYPE_NAMES = {
    "AlphabeticPrinciple", "Decodage",  "Hangman",       "Memory", "Paint",
    "ReadAlone",           "ReadAloud", "WritingLetters"};

// Content folder under "GameData/": stories read aloud share the read-alone texts.
inline constexpr std::array<std::string_view, LEVEL_TYPE_COUNT> LEVEL_TYPE_FOLDERS = {
    "AlphabeticPrinciple", "Decodage",  "Hangman",       "Memory", "Paint",
    "ReadAlone",           "ReadAlone", "WritingLetters"};

inline constexpr bool IsLevelType(int32_t value) {
    return value >= 0 && value < LEVEL_TYPE_COUNT;
}

inline std::optional<ELevelType> LevelTypeFromName(std::string_view name) {
    for (int32_t i = 0; i < LEVEL_TYPE_COUNT; ++i)
        if (LEVEL_TYPE_NAMES[i] == name) return static_cast<ELevelType>(i);
    return std::nullopt;
}

inline constexpr int32_t ToInt(ELevelType type) {
    return static_cast<int32_t>(type);
}

} // namespace Quillane::Server
