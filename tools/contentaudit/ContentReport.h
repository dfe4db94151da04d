#pragma once

#include "wire/ELevelType.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Quillane::Tools {

// How many levels of each activity every phoneme group has: the Markdown table the build writes and
// docs/content.md shows.
class ContentReport {
public:
    // The activities a group trains, in the table's order.
    static constexpr std::array<ELevelType, 7> COLUMNS = {
        ELevelType::AlphabeticPrinciple, ELevelType::Decodage,  ELevelType::Hangman,  ELevelType::Memory,
        ELevelType::WritingLetters,      ELevelType::ReadAlone, ELevelType::ReadAloud};

    void AddGroup(std::string graphemes);
    void Count(std::size_t group, ELevelType type);
    void SetPaintLevels(std::size_t count) { _paint = count; }

    std::string Markdown() const;

private:
    struct Row {
        std::string graphemes;
        std::array<std::size_t, COLUMNS.size()> counts{};
    };
    std::vector<Row> _rows;
    std::size_t _paint = 0;
};

} // namespace Quillane::Tools
