#pragma once

namespace Quillane::Tools {

// The few curves the splash animation moves along; t runs from 0 to 1.
struct Easing {
    static double Clamp01(double t);
    // Progress of t through the window [start, start + duration], clamped to 0..1.
    static double Window(double t, double start, double duration);
    // Overshoots a little and settles: a friendly pop.
    static double OutBack(double t);
    static double InOutQuad(double t);
};

} // namespace Quillane::Tools
