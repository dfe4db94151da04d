#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "platform/anim/AnimationEvent.h"

namespace Quillane {

// The JSON shape of an animation clip, as authored. AnimationClip::Build checks it and turns it into
// the clip the animator samples.

// One key of a curve. `interpolation` ("linear", "step", "smooth") shapes the segment that starts at
// this key; empty takes the curve's. Tangents (value per second) shape "smooth" segments: the key's
// outTangent leaves it, the next key's inTangent reaches that one. A "sprite" curve names a sprite by
// resource path in `sprite` instead of a value.
struct KeyframeRecord {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    std::string interpolation;
    std::string sprite;
};
BOOST_DESCRIBE_STRUCT(KeyframeRecord, (), (time, value, inTangent, outTangent, interpolation, sprite))

// `path` names the animated object from the animator's object ("" itself, "Body/Arm" a descendant);
// `property` is one of localPosition.x/y, localRotation, localScale.x/y, color.r/g/b/a, active, sprite,
// or the name of a float property a component registered (AnimatedFloatRegistry).
struct CurveRecord {
    std::string path;
    std::string property;
    std::string interpolation = "linear";
    std::vector<KeyframeRecord> keys;
};
BOOST_DESCRIBE_STRUCT(CurveRecord, (), (path, property, interpolation, keys))

// A duration of 0 takes the time of the last key or event.
struct AnimationClipRecord {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<CurveRecord> curves;
    std::vector<AnimationEvent> events; // calls to handlers the components registered
};
BOOST_DESCRIBE_STRUCT(AnimationClipRecord, (), (name, duration, loop, curves, events))

} // namespace Quillane
