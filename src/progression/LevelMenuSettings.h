#pragma once

#include "platform/core/Math.h"

#include <boost/describe.hpp>

#include <string>

namespace Quillane {

// How a child's score on a level is shown (GameData/LevelMenuSettings): the two thresholds and the
// colours of the bar and the title. Colours as "#RRGGBB" or a colour name.
struct LevelMenuSettings {
    static constexpr const char* PATH = "GameData/LevelMenuSettings";

    float badToMediumValue = 0.2f;
    float mediumToGoodValue = 0.7f;
    std::string badColor = "grey";
    std::string mediumColor = "yellow";
    std::string goodColor = "green";
    std::string normalTitleColor = "white";
    std::string inProgressTitleColor = "black";

    // A level is mastered once its score is above badToMediumValue; a level without a result is not.
    bool IsMastered(float score) const { return score > badToMediumValue; }
    Color BarColor(float score) const;
    Color TitleColor(float score) const;

    // The shipped settings, else these defaults (logged).
    static LevelMenuSettings Load();
    // A colour as content writes it; white (logged) when unreadable.
    static Color ColorOf(const std::string& text);
};
BOOST_DESCRIBE_STRUCT(LevelMenuSettings, (),
                      (badToMediumValue, mediumToGoodValue, badColor, mediumColor, goodColor,
                       normalTitleColor, inProgressTitleColor))

} // namespace Quillane
