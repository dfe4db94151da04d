#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Quillane {

// Frame time of the current Engine. time() and deltaTime() follow the time scale; the unscaled
// values and realtimeSinceStartup() do not. frameCount() is 1 during the first frame.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    // Unscaled time accumulated by the frames (virtual in headless runs).
    static double realtimeSinceStartup();
    static std::int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale); // negative values are taken as 0

    // A monotonic clock in nanoseconds, real even in headless runs (for measuring, not for game logic).
    static std::int64_t MonotonicNs();

    // The local wall clock, replaceable for tests (without an Engine: the system clock).
    static std::chrono::system_clock::time_point Now();
    static void SetWallClock(std::function<std::chrono::system_clock::time_point()> clock);
};

} // namespace Quillane
