/*
 * Accumulates scaled and unscaled time side by side, one step per BeginFrame.
 */
#include "platform/core/TimeSystem.h"

#include <cmath>

namespace Quillane {

void TimeSystem::BeginFrame(double unscaledDelta) {
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0) unscaledDelta = 0;
    _unscaledDelta = unscaledDelta;
    // With a delta of 0.5 and scale 2, time gains 1 and unscaled time 0.5. A later scale change
    // leaves this frame's delta alone.
    _delta = unscaledDelta * _timeScale;
    _time += _delta;
    _unscaledTime += unscaledDelta;
    ++_frameCount;
}

void TimeSystem::SetTimeScale(float scale) {
    _timeScale = std::isfinite(scale) && scale > 0 ? scale : 0;
}

std::chrono::system_clock::time_point TimeSystem::Now() const {
    return _wallClock ? _wallClock() : std::chrono::system_clock::now();
}

} // namespace Quillane
