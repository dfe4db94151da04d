#pragma once

#include "games/framework/LayoutPoint.h"

#include <string>

namespace Quillane {

// Fenouil in an activity scene: kept `leftMargin` units from the screen's left edge at the height of
// `position`, whatever the screen's shape.
struct ActivityMascotLayout {
    LayoutPoint position{-6.1f, -2.6f};
    std::string picture = "Mascot/fenouil";
    float width = 2.4f;
    float tapRadius = 1.4f;
    float leftMargin = 1.9f;
};
BOOST_DESCRIBE_STRUCT(ActivityMascotLayout, (), (position, picture, width, tapRadius, leftMargin))

} // namespace Quillane
