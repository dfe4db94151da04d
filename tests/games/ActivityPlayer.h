#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"

#include <functional>

namespace Quillane {

// What every activity's scripted player shares: frames stepped until something holds, taps on world
// places through the main camera.
class ActivityPlayer {
public:
    explicit ActivityPlayer(HeadlessPlatform& platform) : _platform(platform) {}

    // Runs between frames (the server tests wait on the sockets there).
    std::function<void()> betweenFrames;

    // Steps frames of dt until the predicate holds; false when it did not within `seconds`.
    bool StepUntil(const std::function<bool()>& done, double seconds = 30, double dt = 1.0 / 30) {
        for (double t = 0; t < seconds; t += dt) {
            if (done()) return true;
            if (betweenFrames) betweenFrames();
            _platform.Step(dt);
        }
        return done();
    }
    static Vector2 Screen(Vector3 world) { return Camera::main()->WorldToScreenPoint(world).xy(); }
    void TapWorld(Vector3 world) { _platform.Tap(Screen(world)); }

protected:
    HeadlessPlatform& _platform;
};

} // namespace Quillane
