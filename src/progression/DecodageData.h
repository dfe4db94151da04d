#pragma once

#include "progression/IGameData.h"

#include <boost/describe.hpp>

namespace Quillane {

// A decoding level; the activity's own members come with the activity.
struct DecodageData : GameDataRecord {
    static constexpr const char* PREFIX = "Dec";
    std::string_view RecordTypeName() const override { return "DecodageData"; }

    std::string DisplayName;
    std::vector<std::string> m_phonemes;

    std::string MenuDisplayName() const override { return DisplayName; }
    std::vector<std::string> Phonemes() const override { return m_phonemes; }
};
BOOST_DESCRIBE_STRUCT(DecodageData, (), (DisplayName, m_phonemes))

} // namespace Quillane
