#pragma once

#include <boost/json/value.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Tools {

// The graphemes the method teaches, each with the clip of its sound and the phoneme group that
// teaches it (the groups' "m_graphemes" in GameData/PhonemesGroupsList). It answers which group a
// level's grapheme belongs to, and cuts a written word into graphemes as a young reader does.
class GraphemeInventory {
public:
    struct Entry {
        std::string grapheme;
        std::string sound;
        std::size_t group = 0;
    };
    // One grapheme of a written word and the first group that teaches it (none: no group does); a
    // final consonant that French leaves unsaid (t, d, s, x, z, p after a vowel) is silent.
    struct Piece {
        std::string text;
        std::optional<std::size_t> group;
        bool silent = false;
    };

    // Reads the groups list; throws std::runtime_error naming the group whose inventory is malformed.
    static GraphemeInventory FromGroupsList(const boost::json::value& groupsList);
    explicit GraphemeInventory(std::vector<Entry> entries);

    // The group teaching those letters with that sound.
    std::optional<std::size_t> GroupOf(std::string_view grapheme, std::string_view sound) const;
    // The first group teaching those letters, whatever their sound.
    std::optional<std::size_t> GroupOfText(std::string_view grapheme) const;
    // A written word (lower or upper case) cut into graphemes: the longest grapheme the inventory
    // knows at each place, except where French reading says otherwise (a nasal vowel before a vowel
    // or a doubled n/m, er/ez/et only at the end); c and g before e, i, y, and s between two vowels,
    // take their soft sounds. Spaces, apostrophes and hyphens are skipped.
    std::vector<Piece> Segment(std::string_view word) const;

private:
    std::vector<Entry> _entries; // longest graphemes first
};

} // namespace Quillane::Tools
