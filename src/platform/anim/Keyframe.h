#pragma once

namespace Quillane {

// How a curve goes from one key to the next.
enum class Interpolation {
    Linear, // straight line
    Step,   // holds the key's value until the next key
    Smooth  // cubic Hermite through the keys, shaped by their tangents
};

// `interpolation` shapes the segment that starts at this key; tangents are in value per second.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    Interpolation interpolation = Interpolation::Linear;
};

} // namespace Quillane
