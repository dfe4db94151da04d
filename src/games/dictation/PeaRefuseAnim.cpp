/*
 * Shakes a pea by adding a curve's value to the position it had when Play was called, and runs
 * Update only while the component is enabled.
 */
#include "games/dictation/PeaRefuseAnim.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Quillane {

float PeaRefuseAnim::DefaultCurve(float t) {
    // Three wiggles that die down and end at rest.
    return std::sin(t * 3.0f * 2.0f * 3.14159265f) * (1.0f - t);
}

void PeaRefuseAnim::Play() {
    SetEnabled(true);
    _startPosition = transform().position();
    _endPosition = _startPosition + Vector3{amplitude, 0, 0};
    _progress = 0;
}

void PeaRefuseAnim::Update() {
    // A duration of 0 or less jumps straight to the end, which avoids the division and leaves a
    // single frame at curve(1).
    _progress = duration > 0 ? _progress + Time::deltaTime() / duration : 1.0f;
    const float t = _progress >= 1 ? 1.0f : _progress;
    transform().SetPosition(_startPosition + (_endPosition - _startPosition) * curve(t));
    if (_progress >= 1) SetEnabled(false);
}

} // namespace Quillane
