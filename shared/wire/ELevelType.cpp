/*
 * Converts activity types to and from text through LEVEL_TYPE_NAMES, whose positions must match
 * the enum values.
 */
#include "wire/ELevelType.h"

#include <charconv>

namespace Quillane {

std::string_view LevelTypeEnumName(ELevelType type) {
    // A negative value wraps to a huge size_t, so the one upper-bound test rejects it too.
    const auto index = static_cast<std::size_t>(ToInt(type));
    return index < LEVEL_TYPE_NAMES.size() ? LEVEL_TYPE_NAMES[index] : std::string_view{};
}

std::optional<ELevelType> LevelTypeFromText(std::string_view text) {
    for (std::size_t i = 0; i < LEVEL_TYPE_NAMES.size(); ++i)
        if (LEVEL_TYPE_NAMES[i] == text) return static_cast<ELevelType>(i);
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit, so the end test refuses "2x"; IsLevelType refuses
    // "8".
    if (error == std::errc() && end == text.data() + text.size() && IsLevelType(value))
        return static_cast<ELevelType>(value);
    return std::nullopt;
}

} // namespace Quillane
