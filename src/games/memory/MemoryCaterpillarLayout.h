#pragma once

#include "games/framework/LayoutPoint.h"

#include <string>

namespace Quillane {

// The caterpillar along the bottom, growing from its tail (its left end) as the pairs are found.
struct MemoryCaterpillarLayout {
    LayoutPoint position{-3.4f, -3.85f};
    std::string picture = "UI/Memory/caterpillar";
    float width = 4.4f;
    float startScale = 0.5f; // with no card turned
    float endScale = 1.0f;   // with every card turned
    float growDuration = 1;
};
BOOST_DESCRIBE_STRUCT(MemoryCaterpillarLayout, (),
                      (position, picture, width, startScale, endScale, growDuration))

} // namespace Quillane
