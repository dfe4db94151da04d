#pragma once

#include "games/framework/LayoutPoint.h"

#include <string>

namespace Quillane {

// The peas and the zone they are spread over (two zigzag rows around `position`).
struct HangmanPeasLayout {
    LayoutPoint position{0, -3.2f};
    std::string pea = "UI/Dictation/pea";
    std::string stroke = "UI/Dictation/pea_stroke";
    float size = 1.1f;
    float strokeScale = 1.12f;
    float textSize = 0.95f;
    float textOffsetY = 0.04f;
    std::string textColor = "#1E2340";
    std::string color1 = "#CCE6A8"; // a pea's colour is drawn between these two
    std::string color2 = "#9ECF78";
    std::string grey = "#CCCCCC"; // a silent letter once the word is written
    float zoneWidthMin = 3.5f;    // the spread for four peas or fewer
    float zoneWidthMax = 10.0f;   // and for fourteen or more
    float zoneHeight = 1.5f;
    float randomizeFactor = 0.15f;
};
BOOST_DESCRIBE_STRUCT(HangmanPeasLayout, (),
                      (position, pea, stroke, size, strokeScale, textSize, textOffsetY, textColor, color1,
                       color2, grey, zoneWidthMin, zoneWidthMax, zoneHeight, randomizeFactor))

} // namespace Quillane
