#pragma once

#include "progression/LevelData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillane {

// The level a command line names (quillane --level TYPE:ID), taken only when the content tree has it.
class LevelArgument {
public:
    // The level; nothing when the text is not TYPE:ID or names no level here, with `error` saying so,
    // giving the form, the types and the levels there are.
    static std::optional<LevelData> Read(std::string_view text, std::string& error);
    // The content tree's levels by type, ids in runs: "Hangman 1 to 4, 6; Memory 2" ("none" without any).
    static std::string Levels();
};

} // namespace Quillane
