/*
 * Holds a decoding level as plain data and answers the menu name and phoneme queries straight from
 * its fields.
 */
#pragma once

#include "progression/DecodingStepData.h"
#include "progression/IGameData.h"

#include <boost/describe.hpp>

namespace Quillane {

// A decoding level (GameData/Decodage/Dec_0006): its steps, played in order.
struct DecodageData : GameDataRecord {
    static constexpr const char* PREFIX = "Dec";
    std::string_view RecordTypeName() const override { return "DecodageData"; }

    std::string DisplayName;
    std::vector<DecodingStepData> Steps;
    std::vector<std::string> m_phonemes;

    std::string MenuDisplayName() const override { return DisplayName; }
    std::vector<std::string> Phonemes() const override { return m_phonemes; }
};
// A new field must be listed here too, or code reading the record through Boost.Describe will not
// see it.
BOOST_DESCRIBE_STRUCT(DecodageData, (), (DisplayName, Steps, m_phonemes))

} // namespace Quillane
