#pragma once

#include "progression/IGameData.h"

#include <boost/describe.hpp>

namespace Quillane {

// A memory level; the activity's own members come with the activity.
struct MemoryData : GameDataRecord {
    static constexpr const char* PREFIX = "Mem";
    std::string_view RecordTypeName() const override { return "MemoryData"; }

    std::string DisplayName;
    std::vector<std::string> m_phonemes;

    std::string MenuDisplayName() const override { return DisplayName; }
    std::vector<std::string> Phonemes() const override { return m_phonemes; }
};
BOOST_DESCRIBE_STRUCT(MemoryData, (), (DisplayName, m_phonemes))

} // namespace Quillane
