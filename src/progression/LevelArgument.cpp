/*
 * Turns a level given as text into a LevelData that the content holds, or into an error message
 * for the user. Read checks the form first and the level's existence second. When either check
 * fails, the message lists the types and the playable levels, which Levels gathers and Runs
 * shortens.
 */
#include "progression/LevelArgument.h"

#include <algorithm>

namespace Quillane {

namespace {

// "AlphabeticPrinciple (0), Decodage (1), …"
std::string Types() {
    std::string types;
    for (int t = 0; t < ToInt(ELevelType::COUNT); ++t)
        types += (t ? ", " : "") + std::string(LevelTypeEnumName(static_cast<ELevelType>(t))) + " (" +
                 std::to_string(t) + ")";
    return types;
}

// Sorted ids as runs: "1 to 4, 6, 9 to 10".
std::string Runs(std::vector<std::int32_t> ids) {
    // Duplicates have to go, since a repeated id would break a run: 1, 2, 2, 3 would read "1 to 2,
    // 2 to 3".
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::string runs;
    for (std::size_t i = 0; i < ids.size();) {
        std::size_t end = i;
        while (end + 1 < ids.size() && ids[end + 1] == ids[end] + 1)
            ++end;
        // For 1, 2, 3, 4, 6 the first pass ends at index 3 and writes "1 to 4"; the next starts at
        // index 4 and writes "6" alone.
        runs += (runs.empty() ? "" : ", ") + std::to_string(ids[i]);
        if (end > i) runs += " to " + std::to_string(ids[end]);
        i = end + 1;
    }
    return runs;
}

} // namespace

std::string LevelArgument::Levels() {
    std::string levels;
    for (int t = 0; t < ToInt(ELevelType::COUNT); ++t) {
        const auto type = static_cast<ELevelType>(t);
        std::vector<std::int32_t> playable;
        for (std::int32_t id : LevelData::GetLevelIndexes(type).second)
            if (LevelData::IsValidLevel(type, id)) playable.push_back(id);
        if (!playable.empty())
            levels +=
                (levels.empty() ? "" : "; ") + std::string(LevelTypeEnumName(type)) + " " + Runs(playable);
    }
    return levels.empty() ? "none" : levels;
}

std::optional<LevelData> LevelArgument::Read(std::string_view text, std::string& error) {
    error.clear();
    const std::optional<LevelData> level = LevelData::Parse(text);
    if (level && LevelData::IsValidLevel(level->Type, level->Id)) return level;
    error = level ? "no level " + std::string(LevelTypeEnumName(level->Type)) + ":" +
                        std::to_string(level->Id) + " here"
                  : "\"" + std::string(text) + "\" is not a level";
    error += ". --level takes TYPE:ID (as in Hangman:6 or 2:6), TYPE one of " + Types() +
             ". Levels here: " + Levels() + ".";
    return std::nullopt;
}

} // namespace Quillane
