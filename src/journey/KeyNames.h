#pragma once

#include "platform/core/InputState.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillane {

// The names a journey gives keys: "Enter", "Tab", "Backspace", "Escape", "Space", "Delete", "Home",
// "End", "Left", "Right", "Up", "Down", "Shift", "Control", a letter or a digit.
std::optional<KeyCode> KeyFromName(std::string_view name);
// The names, for an error message.
std::string KeyNamesList();

} // namespace Quillane
