#pragma once

#include "games/framework/LayoutPoint.h"

#include <string>

namespace Quillane {

// The cards: how many the scene has (two per pair of the largest round), their size and look, and the
// animator of their face (its "Crunch" state eats a found card).
struct MemoryPanelLayout {
    LayoutPoint position{0.6f, 0.45f};
    int cards = 6;
    LayoutPoint spacing{2.55f, 3.05f};
    std::string back = "UI/Memory/card_back";
    std::string front = "UI/Memory/card_front";
    float cardWidth = 2.1f;
    float cardHeight = 2.7f;
    float textSize = 1.3f;
    float textOffsetY = 0.05f;
    std::string textColor = "#1E2340";
    std::string frontAnimator = "GameData/Animations/Memory/CardFront";
};
BOOST_DESCRIBE_STRUCT(MemoryPanelLayout, (),
                      (position, cards, spacing, back, front, cardWidth, cardHeight, textSize, textOffsetY,
                       textColor, frontAnimator))

} // namespace Quillane
