#pragma once

#include "platform/core/Math.h"

#include <boost/describe.hpp>

namespace Quillane {

// A place in a scene layout record, in world units on the activity camera (10 units high, 0 at the
// centre).
struct LayoutPoint {
    float x = 0;
    float y = 0;

    Vector3 ToVector3() const { return {x, y, 0}; }
};
BOOST_DESCRIBE_STRUCT(LayoutPoint, (), (x, y))

} // namespace Quillane
