#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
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
};
BOOST_DESCRIBE_STRUCT(PhonemesGroup, (), (m_index, m_color, m_phonemes, m_sounds, m_levels))

struct PhonemesGroupsList {
    static constexpr const char* Path = "GameData/PhonemesGroupsList";
    std::vector<PhonemesGroup> m_items;
};
BOOST_DESCRIBE_STRUCT(PhonemesGroupsList, (), (m_items))

} // namespace Quillane
