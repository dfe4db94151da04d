#pragma once

#include <boost/describe.hpp>

namespace Quillane {

// How long the eyes stay open, or closed: a random time between min and max seconds.
struct EyesStateRandomDuration {
    float min = 1;
    float max = 2;
};
BOOST_DESCRIBE_STRUCT(EyesStateRandomDuration, (), (min, max))

} // namespace Quillane
