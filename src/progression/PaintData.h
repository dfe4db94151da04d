#pragma once

#include "progression/IGameData.h"

#include <boost/describe.hpp>

namespace Quillane {

// A drawing prompt; paint trains no phoneme. The activity's own members come with the activity.
struct PaintData : GameDataRecord {
    static constexpr const char* PREFIX = "Pai";
    std::string_view RecordTypeName() const override { return "PaintData"; }

    std::string m_displayName;
    bool m_afterReadAlone = false; // a drawing kept for after a reading, not offered by menus

    std::string MenuDisplayName() const override { return m_displayName; }
    std::vector<std::string> Phonemes() const override { return {}; }
};
BOOST_DESCRIBE_STRUCT(PaintData, (), (m_displayName, m_afterReadAlone))

} // namespace Quillane
