/*
 * Animates the object's local scale as a resting scale, _baseScale, plus a temporary swell,
 * _addedScale. Starting a bump sets flags and resets _progress; Update then moves the scale, one
 * phase per frame, in the order appear, bump, shrink. Keeping the swell apart lets a bump that
 * interrupts another recover the resting scale by subtraction, instead of growing from an already
 * swollen one.
 */
#include "games/framework/SquashBump.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <array>

namespace Quillane {

float SquashBump::SquashCurve(float t) {
    struct Key {
        float time, value, tangent;
    };
    static constexpr std::array<Key, 5> keys = {
        {{0, 0, 6.02f}, {0.25f, 1, 0}, {0.3f, 1, 0}, {0.8f, -0.1f, 0}, {1, 0, 0}}};
    if (t <= 0) return 0;
    if (t >= 1) return 0;
    std::size_t i = 1;
    // Stops at index 4 at the latest, since t is below 1 here and the last key sits at 1. For t =
    // 0.55 it stops at the key at 0.8, so s is 0.5 and the result is 0.5 * 1 + 0.5 * -0.1 = 0.45.
    while (keys[i].time < t)
        ++i;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    const float span = b.time - a.time;
    const float s = (t - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite between two keys with their tangents.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.tangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.tangent;
}

void SquashBump::StartBump(float reverseFactor) {
    _progress = 0;
    _reverseFactor = reverseFactor;
    _bumping = true;
    _baseScale = transform().localScale() - _addedScale;
}

void SquashBump::Bump() {
    StartBump(1);
}

void SquashBump::ReverseBump() {
    StartBump(-1);
}

void SquashBump::AppearWithBump(std::optional<Vector3> target, std::optional<float> appearDuration) {
    Vector3 scale = target.value_or(transform().localScale() - _addedScale);
    // After a finished disappearance the current scale is 0, which would leave nothing to grow to.
    // A target passed in is taken as it is, even zero.
    if (!target && scale == Vector3::zero) scale = Vector3::one;
    _baseScale = scale;
    _addedScale = Vector3::zero;
    _appearDuration = appearDuration.value_or(duration / 2);
    transform().SetLocalScale(Vector3::zero);
    _progress = 0;
    _reverseFactor = 1;
    _appearing = true;
    _bumping = false;
    _disappearing = false;
}

void SquashBump::DisappearWithBump(std::optional<float> appearDuration) {
    _appearDuration = appearDuration.value_or(duration / 2);
    _baseScale = transform().localScale() - _addedScale;
    _addedScale = Vector3::zero;
    _appearing = false;
    _disappearing = true;
    _progress = 0;
    _reverseFactor = 1;
    _bumping = true;
}

void SquashBump::StopBumps() {
    // The scale stays where it is and _addedScale keeps its value, so the next bump can still
    // subtract it. A running bump loop is left alone and goes on.
    _bumping = _appearing = _disappearing = false;
}

void SquashBump::StartBumpLoop(int times, std::optional<float> delay) {
    StopBumpLoop();
    _loop = StartTask(BumpLoop(times, delay.value_or(duration)));
}

void SquashBump::StopBumpLoop() {
    _loop.Stop();
}

Task SquashBump::BumpLoop(int times, float delay) {
    for (int i = 0; i < times; ++i) {
        Bump();
        co_await WaitSeconds{delay};
    }
}

void SquashBump::Update() {
    const float dt = Time::deltaTime();
    if (_appearing) {
        _progress = std::min(1.0f, _progress + (_appearDuration > 0 ? dt / _appearDuration : 1.0f));
        transform().SetLocalScale(_baseScale * _progress);
        if (_progress >= 1) {
            _progress = 0;
            _appearing = false;
            if (_reverseFactor > 0) _bumping = true;
        }
    } else if (_bumping) {
        if (_progress < 1 && duration > 0) {
            _progress += dt / duration;
            _currValue = SquashCurve(std::min(_progress, 1.0f));
        }
        // With the default amplitude of 0.1 the top of the curve gives 1.1 times the resting scale
        // and its dip 0.99 times; a reverse bump gives 0.9 and 1.01.
        _addedScale = _baseScale * (_currValue * amplitude * _reverseFactor);
        transform().SetLocalScale(_baseScale + _addedScale);
        // A disappearance leaves the curve at 0.75 and skips the reset to the resting scale; with
        // _bumping cleared, the next Update enters the shrink branch below. A duration of zero or
        // less ends the bump at once, without a division by it.
        if (_progress >= 1 || duration <= 0 || (_disappearing && _progress >= 0.75f)) {
            _currValue = 0;
            _bumping = false;
            _progress = 0;
            _addedScale = Vector3::zero;
            if (!_disappearing) transform().SetLocalScale(_baseScale);
        }
    } else if (_disappearing) {
        _progress = std::min(1.0f, _progress + (_appearDuration > 0 ? dt / _appearDuration : 1.0f));
        transform().SetLocalScale(_baseScale * (1 - _progress));
        if (_progress >= 1) _bumping = _appearing = _disappearing = false;
    }
}

} // namespace Quillane
