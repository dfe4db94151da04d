/*
 * Keeps keyframes in strictly rising time order and interpolates between the two around a
 * requested time. The constructor sets up that order, and Evaluate depends on it for its binary
 * search and its division.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace Quillane {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (Keyframe& key : keys) {
        // The stable sort leaves keys of equal time in the order given, so overwriting keeps the
        // last one and no segment has zero length.
        if (!_keys.empty() && _keys.back().time == key.time)
            _keys.back() = key;
        else
            _keys.push_back(key);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The checks above leave a time strictly between the first and last key, so both neighbours
    // exist.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    switch (a.interpolation) {
    case Interpolation::Step:
        return a.value;
    case Interpolation::Linear:
        return a.value + (b.value - a.value) * s;
    case Interpolation::Smooth: {
        const float s2 = s * s, s3 = s2 * s;
        const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
        // Cubic Hermite form. Tangents are per second while s runs from 0 to 1, hence the factor
        // span. With flat tangents, going from 0 to 10 gives 1.5625 at s = 0.25, where linear
        // gives 2.5.
        return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
    }
    }
    return a.value;
}

} // namespace Quillane
