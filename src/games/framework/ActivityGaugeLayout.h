#pragma once

#include "games/framework/LayoutPoint.h"

#include <string>

namespace Quillane {

// The progress gauge: a track and a fill that grows from its left end.
struct ActivityGaugeLayout {
    LayoutPoint position{0, 4.4f};
    std::string track = "UI/Activity/gauge_track";
    std::string fill = "UI/Activity/gauge_fill";
    float trackWidth = 6;
    float fillWidth = 5.84f;
};
BOOST_DESCRIBE_STRUCT(ActivityGaugeLayout, (), (position, track, fill, trackWidth, fillWidth))

} // namespace Quillane
