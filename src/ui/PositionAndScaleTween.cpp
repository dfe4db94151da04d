/*
 * Moves an object's local x, y and uniform scale from a captured start to a target.
 * StartTweenToTarget records the current state and resets the progress, Update then advances it,
 * and Apply writes the eased blend. The overloads for a preset or another object end in the one
 * taking the data itself.
 */
#include "ui/PositionAndScaleTween.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "ui/Ease.h"

#include <algorithm>

namespace Quillane {

namespace {

// Local values are taken as they stand, so another object's count in this object's parent space.
// The x scale stands for all axes.
PositionAndScaleData Current(const Transform& transform) {
    const Vector3 position = transform.localPosition();
    return {{position.x, position.y, 0.0f}, transform.localScale().x};
}

} // namespace

void PositionAndScaleTween::Start() {
    _startPosition = Current(transform());
}

// A bad index gives null, and the callers then leave any running tween as it was.
const PositionAndScaleData* PositionAndScaleTween::Preset(int pointIndex) const {
    if (pointIndex < 0 || pointIndex >= static_cast<int>(_points.size())) {
        Log::Error("PositionAndScaleTween on {}: no preset target {} ({} presets)", name(), pointIndex,
                   _points.size());
        return nullptr;
    }
    return &_points[static_cast<std::size_t>(pointIndex)];
}

void PositionAndScaleTween::StartTweenToTarget(int pointIndex) {
    if (const auto* preset = Preset(pointIndex)) StartTweenToTarget(*preset);
}

// Starting from the current state lets a new target replace a running tween without a jump.
void PositionAndScaleTween::StartTweenToTarget(const PositionAndScaleData& target) {
    _startPosition = Current(transform());
    _target = target;
    _tween = 0.0f;
    _tweening = true;
}

void PositionAndScaleTween::StartTweenToTarget(const Transform& other) {
    // The other object is read once here; its later movement is not followed.
    StartTweenToTarget(Current(other));
}

void PositionAndScaleTween::TeleportToTarget(int pointIndex) {
    if (const auto* preset = Preset(pointIndex)) TeleportToTarget(*preset);
}

// Ends a running tween so that Update does not move the object again. OnNextReachTarget is not run
// and stays set for the next tween that finishes.
void PositionAndScaleTween::TeleportToTarget(const PositionAndScaleData& target) {
    _tweening = false;
    _target = target;
    _startPosition = target;
    Apply(1.0f);
}

void PositionAndScaleTween::Apply(float eased) {
    const Vector2 position = Vector2::Lerp(_startPosition.position.xy(), _target.position.xy(), eased);
    const float scale = Mathf::Lerp(_startPosition.scale, _target.scale, eased);
    transform().SetLocalPosition({position.x, position.y, 0.0f});
    transform().SetLocalScale({scale, scale, scale});
}

void PositionAndScaleTween::Update() {
    if (!_tweening) return;
    // The cap makes the last step land exactly on the target. At speed 2 a tween takes half a
    // second, and a progress of 0.25 is eased to 0.125.
    _tween = std::min(1.0f, _tween + Time::deltaTime() * _speed);
    Apply(EaseInOutQuad(_tween));
    if (_tween >= 1.0f) {
        // Cleared before the action runs, so a tween started by it is not switched off again.
        _tweening = false;
        // Cleared before it runs, so the action may chain another tween with a new action.
        auto reached = std::move(OnNextReachTarget);
        OnNextReachTarget = nullptr;
        if (reached) reached();
    }
}

} // namespace Quillane
