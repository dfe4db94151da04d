/*
 * Plays the wobble of a tapped decoration, frame by frame, around the rest pose that Awake
 * records. OnTap starts the clock by setting _elapsed to 0; Update advances it and moves the
 * position, scale or rotation; Restore puts the rest pose back when the time is up. A negative
 * _elapsed means that nothing is playing.
 */
#include "burrow/BackGroundFeedBack.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "progression/Random.h"

#include <cmath>
#include <numbers>

namespace Quillane {

float BackGroundFeedBack::Punch(float progress) {
    const float p = Mathf::Clamp01(progress);
    // Ten half swings fade in a straight line: p = 0.05 gives sin(pi / 2) * 0.95 = 0.95, and p = 1
    // gives 0.
    return std::sin(p * std::numbers::pi_v<float> * Vibrato) * (1 - p);
}

void BackGroundFeedBack::Awake() {
    _initialPosition = transform().localPosition();
    _initialRotation = transform().localRotation();
    _initialScale = transform().localScale();
}

void BackGroundFeedBack::OnTap() {
    // A tap during a wobble starts again from rest; otherwise the first shake step would set out
    // from a displaced position.
    Restore();
    _elapsed = 0;
    // No real step is -1, so the next Update that shakes picks a direction.
    _shakeStep = -1;
    if (eatable) ++hitCount;
}

void BackGroundFeedBack::Restore() {
    transform().SetLocalPosition(_initialPosition);
    transform().SetLocalRotation(_initialRotation);
    transform().SetLocalScale(_initialScale);
}

// Each step of the shake goes to a point of the fading strength, turned from the way back by up to
// the randomness.
void BackGroundFeedBack::PickShakeDirection() {
    const float p = _elapsed / duration;
    const float turn = (Random::Range(0.0f, 1.0f) * 2 - 1) * ShakeRandomness;
    _shakeAngle = _shakeStep == 0 ? Random::Range(0.0f, 360.0f) : _shakeAngle + 180 + turn;
    const float radians = _shakeAngle * std::numbers::pi_v<float> / 180;
    const float fade = 1 - p;
    _shakeFrom = transform().localPosition();
    _shakeTo = _initialPosition + Vector3{std::cos(radians) * shakeStrengh.x * fade,
                                          std::sin(radians) * shakeStrengh.y * fade, 0};
}

void BackGroundFeedBack::Update() {
    if (_elapsed < 0) return;
    _elapsed += Time::deltaTime();
    // Tested before the divisions below, which therefore see a positive duration and a p under 1.
    if (duration <= 0 || _elapsed >= duration) {
        Restore();
        _elapsed = -1;
        return;
    }
    const float p = _elapsed / duration;
    switch (feedbackType) {
    case FeedbackType::Rotate:
        transform().SetLocalRotation(_initialRotation + rotateStrengh * Punch(p));
        break;
    case FeedbackType::Scale: {
        const float grow = 1 + scaleStrengh * Punch(p);
        transform().SetLocalScale(_initialScale * grow);
        break;
    }
    case FeedbackType::Shake: {
        const float stepLength = duration / Vibrato;
        // With a duration of 1 a step lasts 0.1 s, so _elapsed = 0.25 is step 2, half way along
        // it.
        const int step = static_cast<int>(_elapsed / stepLength);
        if (step != _shakeStep) {
            _shakeStep = step;
            PickShakeDirection();
        }
        const float within = (_elapsed - static_cast<float>(step) * stepLength) / stepLength;
        transform().SetLocalPosition(_shakeFrom + (_shakeTo - _shakeFrom) * within);
        break;
    }
    }
}

} // namespace Quillane
