#pragma once

#include "progression/IGameData.h"

#include <boost/describe.hpp>

namespace Quillane {

// A letter tracing level; the activity's own members come with the activity.
struct WritingLettersData : GameDataRecord {
    static constexpr const char* PREFIX = "Wri";
    std::string_view RecordTypeName() const override { return "WritingLettersData"; }

    std::string DisplayName;
    std::vector<std::string> m_phonemes;

    std::string MenuDisplayName() const override { return DisplayName; }
    std::vector<std::string> Phonemes() const override { return m_phonemes; }
};
BOOST_DESCRIBE_STRUCT(WritingLettersData, (), (DisplayName, m_phonemes))

} // namespace Quillane
