/*
 * Static access to the current engine's TimeSystem, so callers need no reference to it. Most calls
 * simply forward through Clock, which looks the engine up each time; MonotonicNs reads the steady
 * clock and needs no engine.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace Quillane {

namespace {
TimeSystem& Clock() {
    return Engine::Current().time();
}
} // namespace

float Time::deltaTime() {
    return Clock().deltaTime();
}
float Time::unscaledDeltaTime() {
    return Clock().unscaledDeltaTime();
}
double Time::time() {
    return Clock().time();
}
double Time::unscaledTime() {
    return Clock().unscaledTime();
}
double Time::realtimeSinceStartup() {
    return Clock().unscaledTime();
}
std::int64_t Time::frameCount() {
    return Clock().frameCount();
}
float Time::timeScale() {
    return Clock().timeScale();
}
void Time::SetTimeScale(float scale) {
    Clock().SetTimeScale(scale);
}

std::int64_t Time::MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::chrono::system_clock::time_point Time::Now() {
    // Checked through TryCurrent rather than Clock, so that the wall clock also works with no
    // engine.
    const Engine* engine = Engine::TryCurrent();
    return engine ? Engine::Current().time().Now() : std::chrono::system_clock::now();
}

void Time::SetWallClock(std::function<std::chrono::system_clock::time_point()> clock) {
    Clock().SetWallClock(std::move(clock));
}

} // namespace Quillane
