#pragma once

#include "games/framework/LayoutPoint.h"

#include <string>
#include <vector>

namespace Quillane {

// The flowers: where each stands, their looks (more looks than flowers, so that each can change), the
// place and size of the grapheme on the flower's heart, and the animator of their fade.
struct AlphabeticPrincipleFlowersLayout {
    LayoutPoint position{0.7f, -1.0f};
    std::vector<LayoutPoint> places{{-3.6f, 0}, {0, 0}, {3.6f, 0}};
    std::vector<std::string> looks{"UI/AlphabeticPrinciple/flower_daisy",
                                   "UI/AlphabeticPrinciple/flower_poppy", "UI/AlphabeticPrinciple/flower_sun",
                                   "UI/AlphabeticPrinciple/flower_violet",
                                   "UI/AlphabeticPrinciple/flower_sky"};
    float flowerWidth = 2.6f;
    LayoutPoint tapSize{2.6f, 4.0f};
    LayoutPoint textOffset{0, 0.7f};
    float textSize = 0.95f;
    float fullSizeLetters = 1.5f; // longer graphemes are drawn smaller, to stay on the heart
    std::string textColor = "#1E2340";
    std::string animator = "GameData/Animations/AlphabeticPrinciple/Flowers";
};
BOOST_DESCRIBE_STRUCT(AlphabeticPrincipleFlowersLayout, (),
                      (position, places, looks, flowerWidth, tapSize, textOffset, textSize, fullSizeLetters,
                       textColor, animator))

} // namespace Quillane
