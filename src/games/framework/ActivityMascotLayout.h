#pragma once

#include "games/framework/LayoutPoint.h"

#include <boost/describe.hpp>

namespace Quillane {

// The child's avatar in an activity scene: its middle at the height of `position`, kept `leftMargin`
// units from the screen's left edge whatever the screen's shape, at `scale`.
struct ActivityMascotLayout {
    LayoutPoint position{-6.1f, -3.1f};
    float scale = 1;
    float leftMargin = 1.9f;
};
BOOST_DESCRIBE_STRUCT(ActivityMascotLayout, (), (position, scale, leftMargin))

} // namespace Quillane
