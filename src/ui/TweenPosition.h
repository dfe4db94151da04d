#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace Quillane {

// Moves its object in local space from a start to a target position with the in-out ease.
class TweenPosition : public Component {
public:
    float duration = 0.5f;
    float speed = 2.0f; // 1 ÷ duration, set when a tween starts
    Vector3 startPosition;
    Vector3 targetPosition;
    float t = 1.0f; // progress; 1 = idle

    Event<> OnTweenUpdate;
    Event<> OnTweenComplete; // once, on the frame that places the object on the target

    void StartTween();
    void StartTween(Vector3 target);
    void StartTween(Vector3 target, float newDuration);
    void StartTween(Vector3 start, Vector3 target, float newDuration);

protected:
    void Update() override;
};

} // namespace Quillane
