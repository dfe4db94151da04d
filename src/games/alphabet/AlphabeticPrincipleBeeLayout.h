#pragma once

#include "games/framework/LayoutPoint.h"

#include <string>

namespace Quillane {

// The bee, its swing above the flowers, its speeds and its trail of sparkles.
struct AlphabeticPrincipleBeeLayout {
    LayoutPoint position{0.7f, 3.0f};
    std::string picture = "UI/AlphabeticPrinciple/bee";
    float width = 1.3f;
    float patrolZone = 7;
    float patrolSpeed = 1;
    float flowerSpeed = 5;
    float particlesIterator = 5;
    std::string trail = "UI/Dictation/sparkle";
    float trailSize = 0.3f;
    float trailRate = 3;
    float trailLifetime = 1.2f;
};
BOOST_DESCRIBE_STRUCT(AlphabeticPrincipleBeeLayout, (),
                      (position, picture, width, patrolZone, patrolSpeed, flowerSpeed, particlesIterator,
                       trail, trailSize, trailRate, trailLifetime))

} // namespace Quillane
