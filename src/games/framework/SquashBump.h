#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <climits>
#include <optional>

namespace Quillane {

// The squash-and-bump of rewards, hub and activities: a short swell of the object's scale along a
// curve, an appearance from nothing and a disappearance with a last bump.
class SquashBump : public Component {
public:
    float duration = 0.2f;
    float amplitude = 0.1f;

    // The bump curve: (0, 0) rising steeply, held at 1 around a quarter, a small dip, then rest.
    static float SquashCurve(float t);

    void Bump();
    void ReverseBump();
    // From scale 0 to the target (default: the current scale, or 1 when that is 0), then a bump.
    void AppearWithBump(std::optional<Vector3> target = std::nullopt,
                        std::optional<float> appearDuration = std::nullopt);
    // A bump cut short at 0.75 of its curve, then a shrink to 0.
    void DisappearWithBump(std::optional<float> appearDuration = std::nullopt);
    void StopBumps();
    // Bumps `times` times, `delay` apart (default: duration).
    void StartBumpLoop(int times, std::optional<float> delay = std::nullopt);
    void StartBumpLoop() { StartBumpLoop(INT_MAX); }
    void StopBumpLoop();

    bool bumping() const { return _bumping; }
    bool appearing() const { return _appearing; }
    bool disappearing() const { return _disappearing; }
    bool looping() const { return _loop.IsRunning(); }

protected:
    void Update() override;

private:
    void StartBump(float reverseFactor);
    Task BumpLoop(int times, float delay);

    float _progress = 0;
    bool _bumping = false;
    bool _appearing = false;
    bool _disappearing = false;
    float _appearDuration = 0.1f;
    float _currValue = 0;
    float _reverseFactor = 1;
    Vector3 _addedScale;
    Vector3 _baseScale = Vector3::one;
    TaskHandle _loop;
};

} // namespace Quillane
