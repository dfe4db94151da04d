#pragma once

#include "wire/ELevelType.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

// The method's phoneme groups (GameData/PhonemesGroupsList), in the method's order (a group's place is
// the number the backend reports): the graphemes as level content writes them, how the sounds are
// written for parents, the group's colour ("#RRGGBB"), and which levels train it.
struct PhonemesGroupLevel {
    std::int32_t m_levelType = 0;
    std::int32_t m_levelIndex = 0;
};
BOOST_DESCRIBE_STRUCT(PhonemesGroupLevel, (), (m_levelType, m_levelIndex))

struct PhonemesGroup {
    std::int32_t m_index = 0;
    std::string m_color = "#000000";
    std::vector<std::string> m_phonemes;
    std::vector<std::string> m_sounds;
    std::vector<PhonemesGroupLevel> m_levels;

    // Content authoring, not play: the levels of the given types whose content trains one of the
    // group's phonemes (compared ignoring case), in the types' order and each type's file order, in
    // place of the entries of those types; the others keep their place.
    void FindLevels(const std::vector<ELevelType>& types);
    // Every type from scratch.
    void RefreshAllLevels();
    void RefreshWritingLetterLevels() { FindLevels({ELevelType::WritingLetters}); }
    // Whether the group trains the phoneme (ignoring case).
    bool Trains(std::string_view phoneme) const;
};
BOOST_DESCRIBE_STRUCT(PhonemesGroup, (), (m_index, m_color, m_phonemes, m_sounds, m_levels))

struct PhonemesGroupsList {
    static constexpr const char* Path = "GameData/PhonemesGroupsList";
    std::vector<PhonemesGroup> m_items;
};
BOOST_DESCRIBE_STRUCT(PhonemesGroupsList, (), (m_items))

} // namespace Quillane
