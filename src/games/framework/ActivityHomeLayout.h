#pragma once

#include "games/framework/LayoutPoint.h"

#include <string>

namespace Quillane {

// The home button of an activity (back to the hub at once), kept `leftMargin` from the left edge.
struct ActivityHomeLayout {
    LayoutPoint position{-7.2f, 4.35f};
    std::string picture = "UI/Activity/home";
    float width = 0.95f;
    float leftMargin = 0.8f;
};
BOOST_DESCRIBE_STRUCT(ActivityHomeLayout, (), (position, picture, width, leftMargin))

} // namespace Quillane
