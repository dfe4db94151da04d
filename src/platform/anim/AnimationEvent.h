#pragma once

#include <string>

#include <boost/describe.hpp>

namespace Quillane {

// A call authored at a time of a clip (its JSON shape too): the handlers registered under functionName on the
// components of the animator's object receive it (AnimationEventRegistry).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};
BOOST_DESCRIBE_STRUCT(AnimationEvent, (), (time, functionName, stringParameter, floatParameter, intParameter))

} // namespace Quillane
