#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace Quillane {

// The method's phoneme groups (GameData/PhonemesGroupsList), as far as the catalogue reads them:
// which levels train each group.
struct PhonemesGroupLevel {
    std::int32_t m_levelType = 0;
    std::int32_t m_levelIndex = 0;
};
BOOST_DESCRIBE_STRUCT(PhonemesGroupLevel, (), (m_levelType, m_levelIndex))

struct PhonemesGroup {
    std::int32_t m_index = 0;
    std::vector<std::string> m_phonemes;
    std::vector<PhonemesGroupLevel> m_levels;
};
BOOST_DESCRIBE_STRUCT(PhonemesGroup, (), (m_index, m_phonemes, m_levels))

struct PhonemesGroupsList {
    static constexpr const char* Path = "GameData/PhonemesGroupsList";
    std::vector<PhonemesGroup> m_items;
};
BOOST_DESCRIBE_STRUCT(PhonemesGroupsList, (), (m_items))

} // namespace Quillane
