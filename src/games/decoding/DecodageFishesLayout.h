#pragma once

#include "games/framework/LayoutPoint.h"

#include <string>
#include <vector>

namespace Quillane {

// The answer fish: where each swims, their size, the colours (fish pictures and their skeletons,
// paired by index), the word's place and look, and the group's animator ("FadeIn").
struct DecodageFishesLayout {
    LayoutPoint position{0.4f, -0.1f};
    std::vector<LayoutPoint> places{{-2.2f, 1.5f}, {2.4f, 1.9f}, {-1.0f, -1.6f}, {3.4f, -1.3f}};
    float fishWidth = 3.2f;
    float fishHeight = 1.9f; // the tap box
    std::vector<std::string> fishSprites{"UI/Decodage/fish_orange", "UI/Decodage/fish_sky",
                                         "UI/Decodage/fish_raspberry", "UI/Decodage/fish_violet",
                                         "UI/Decodage/fish_sun"};
    std::vector<std::string> boneSprites{"UI/Decodage/bone_orange", "UI/Decodage/bone_sky",
                                         "UI/Decodage/bone_raspberry", "UI/Decodage/bone_violet",
                                         "UI/Decodage/bone_sun"};
    LayoutPoint textOffset{0.12f, -0.06f};
    float textSize = 0.8f;
    std::string textColor = "#1E2340";
    std::string animator = "GameData/Animations/Decodage/Fishes";
};
BOOST_DESCRIBE_STRUCT(DecodageFishesLayout, (),
                      (position, places, fishWidth, fishHeight, fishSprites, boneSprites, textOffset,
                       textSize, textColor, animator))

} // namespace Quillane
