/*
 * Turns the key names of a journey into key codes and lists them for messages. Both functions read
 * one table, so a name added there is accepted and announced together.
 */
#include "journey/KeyNames.h"

#include <array>
#include <utility>

namespace Quillane {

namespace {

// The size must match the rows: spare places would hold an empty name, which KeyFromName would
// then find for an empty text.
constexpr std::array<std::pair<std::string_view, KeyCode>, 14> NamedKeys{{
    {"Enter", KeyCode::Return},
    {"Tab", KeyCode::Tab},
    {"Backspace", KeyCode::Backspace},
    {"Escape", KeyCode::Escape},
    {"Space", KeyCode::Space},
    {"Delete", KeyCode::Delete},
    {"Home", KeyCode::Home},
    {"End", KeyCode::End},
    {"Left", KeyCode::LeftArrow},
    {"Right", KeyCode::RightArrow},
    {"Up", KeyCode::UpArrow},
    {"Down", KeyCode::DownArrow},
    {"Shift", KeyCode::LeftShift},
    {"Control", KeyCode::LeftControl},
}};

} // namespace

// Table names are case-sensitive, single letters are not.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (const auto& [keyName, key] : NamedKeys)
        if (keyName == name) return key;
    if (name.size() != 1) return std::nullopt;
    const char c = name[0];
    // Relies on consecutive codes for letters and for digits: 'C' is KeyCode::A + 2.
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    return std::nullopt;
}

std::string KeyNamesList() {
    std::string list;
    for (const auto& named : NamedKeys)
        list += std::string(named.first) + ", ";
    return list + "a letter or a digit";
}

} // namespace Quillane
