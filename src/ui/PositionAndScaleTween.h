#pragma once

#include "platform/core/Component.h"
#include "ui/PositionAndScaleData.h"

#include <functional>
#include <vector>

namespace Quillane {

// Moves and scales its object towards a target (a preset, given data or another object) with the in-out ease.
class PositionAndScaleTween : public Component {
public:
    float _speed = 3.0f;                       // progress per second
    std::function<void()> OnNextReachTarget;   // runs once when the next target is reached
    std::vector<PositionAndScaleData> _points; // preset targets

    // An index outside the presets is logged and ignored.
    void StartTweenToTarget(int pointIndex);
    void StartTweenToTarget(const PositionAndScaleData& target);
    void StartTweenToTarget(const Transform& other);
    void TeleportToTarget(int pointIndex);
    void TeleportToTarget(const PositionAndScaleData& target);
    void StopTween() { _tweening = false; }
    bool isTweening() const { return _tweening; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { OnNextReachTarget = nullptr; }

private:
    const PositionAndScaleData* Preset(int pointIndex) const;
    void Apply(float eased);

    float _tween = 0.0f;
    bool _tweening = false;
    PositionAndScaleData _target;
    PositionAndScaleData _startPosition;
};

} // namespace Quillane
