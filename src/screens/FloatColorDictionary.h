#pragma once

#include "platform/core/Math.h"

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Quillane {

struct FloatColorEntry {
    float key = 0;
    std::string value; // "#RRGGBB" or a colour name
};
BOOST_DESCRIBE_STRUCT(FloatColorEntry, (), (key, value))

// Score thresholds to colours (GameData/PhonemeScoreColors): a score takes the colour stored under it,
// else the one of the greatest threshold below it; below every threshold it has none.
struct FloatColorDictionary {
    static constexpr const char* PATH = "GameData/PhonemeScoreColors";

    std::vector<FloatColorEntry> m_scoreColors;

    std::optional<Color> ColorOf(float score) const;
    // The dashboard's thresholds, or none (logged) when the asset is missing.
    static FloatColorDictionary Load();
};
BOOST_DESCRIBE_STRUCT(FloatColorDictionary, (), (m_scoreColors))

} // namespace Quillane
