/*
 * Counts levels per phoneme group and activity, then renders them as a Markdown table with a
 * totals row and a closing line for the paint levels. Rows are numbered in the order they were
 * added, so a group's row must exist before its levels are counted.
 */
#include "contentaudit/ContentReport.h"

#include <algorithm>

namespace Quillane::Tools {

namespace {

// Headings pair with COLUMNS by position alone, so both lists must keep the same order; one
// heading too few would still compile and leave a null pointer.
constexpr std::array<const char*, ContentReport::COLUMNS.size()> HEADINGS = {
    "Alphabetic principle", "Decoding", "Dictation", "Memory", "Tracing", "Reading alone", "Stories"};

} // namespace

void ContentReport::AddGroup(std::string graphemes) {
    _rows.push_back({std::move(graphemes), {}});
}

void ContentReport::Count(std::size_t group, ELevelType type) {
    const auto column = std::find(COLUMNS.begin(), COLUMNS.end(), type);
    // A group without a row, or a type without a column, is dropped silently.
    if (group < _rows.size() && column != COLUMNS.end()) ++_rows[group].counts[column - COLUMNS.begin()];
}

std::string ContentReport::Markdown() const {
    std::string text = "| Group | Graphemes |";
    std::string rule = "|---|---|";
    for (const char* heading : HEADINGS) {
        text += std::string(" ") + heading + " |";
        rule += "---|";
    }
    text += "\n" + rule + "\n";
    std::array<std::size_t, COLUMNS.size()> totals{};
    for (std::size_t group = 0; group < _rows.size(); ++group) {
        text += "| " + std::to_string(group) + " | " + _rows[group].graphemes + " |";
        for (std::size_t c = 0; c < COLUMNS.size(); ++c) {
            text += " " + std::to_string(_rows[group].counts[c]) + " |";
            totals[c] += _rows[group].counts[c];
        }
        text += "\n";
    }
    text += "| all | |";
    for (std::size_t total : totals)
        text += " " + std::to_string(total) + " |";
    text += "\n\nPaint (no group): " + std::to_string(_paint) + " levels.\n";
    return text;
}

} // namespace Quillane::Tools
