#pragma once

#include <string>

namespace Quillane {

// A call authored at a time of a clip: the handlers registered under functionName on the components
// of the animator's object receive it (AnimationEventRegistry).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

} // namespace Quillane
