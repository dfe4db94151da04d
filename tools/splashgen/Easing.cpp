/*
 * Pure curve functions that hold their end values outside 0 to 1, so callers need no test for
 * movements not yet begun or already over.
 */
#include "splashgen/Easing.h"

#include <algorithm>

namespace Quillane::Tools {

double Easing::Clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}

double Easing::Window(double t, double start, double duration) {
    return Clamp01((t - start) / duration);
}

double Easing::OutBack(double t) {
    constexpr double overshoot = 1.70158;
    const double u = Clamp01(t) - 1;
    // u runs from -1 to 0, so the result is 0 at t = 0, about 1.1 near t = 0.58, and 1 at t = 1.
    return 1 + u * u * ((overshoot + 1) * u + overshoot);
}

double Easing::InOutQuad(double t) {
    t = Clamp01(t);
    return t <= 0.5 ? 2 * t * t : 4 * t - 2 * t * t - 1;
}

} // namespace Quillane::Tools
