#pragma once

namespace Quillane {

// The in-out quadratic ease of every tween: slow start, slow end, 0 → 0, 0.5 → 0.5, 1 → 1.
constexpr float EaseInOutQuad(float t) {
    return t <= 0.5f ? 2.0f * t * t : 4.0f * t - 2.0f * t * t - 1.0f;
}

} // namespace Quillane
