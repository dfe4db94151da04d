#pragma once

#include <string>
#include <string_view>

namespace Quillane {

// Where an animator is in a state. normalizedTime counts passes: 0.5 halfway through the first,
// 1.5 halfway through the second of a looping state; a non-looping state stops at 1.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    float length = 0; // seconds of one pass at speed 1
    bool loop = false;

    bool IsName(std::string_view state) const { return name == state; }
};

} // namespace Quillane
