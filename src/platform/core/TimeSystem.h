#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Quillane {

// The engine's frame clock: advanced once per frame by the delta the platform gives (the real
// elapsed time, or a virtual one in headless runs and tests).
class TimeSystem {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    void BeginFrame(double unscaledDelta);

    float deltaTime() const { return static_cast<float>(_delta); }
    float unscaledDeltaTime() const { return static_cast<float>(_unscaledDelta); }
    double time() const { return _time; }
    double unscaledTime() const { return _unscaledTime; }
    std::int64_t frameCount() const { return _frameCount; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    std::chrono::system_clock::time_point Now() const;
    void SetWallClock(WallClock clock) { _wallClock = std::move(clock); }

private:
    double _delta = 0;
    double _unscaledDelta = 0;
    double _time = 0;
    double _unscaledTime = 0;
    std::int64_t _frameCount = 0;
    float _timeScale = 1;
    WallClock _wallClock;
};

} // namespace Quillane
