#pragma once

#include <vector>

#include "platform/anim/Keyframe.h"

namespace Quillane {

// A value over time through keyframes. Before the first key it holds the first value, after the last
// the last value; an empty curve is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; of keys at the same time the last one given wins.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return _keys; }
    float endTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

} // namespace Quillane
