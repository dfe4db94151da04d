#include "ui/TweenPosition.h"

#include "platform/core/Time.h"
#include "ui/Ease.h"

namespace Quillane {

void TweenPosition::StartTween() {
    t = 0.0f;
    speed = duration > 0.0f ? 1.0f / duration : 0.0f;
}

void TweenPosition::StartTween(Vector3 target) {
    targetPosition = target;
    StartTween();
}

void TweenPosition::StartTween(Vector3 target, float newDuration) {
    duration = newDuration;
    StartTween(target);
}

void TweenPosition::StartTween(Vector3 start, Vector3 target, float newDuration) {
    startPosition = start;
    StartTween(target, newDuration);
}

void TweenPosition::Update() {
    if (t == 1.0f) return;
    if (t >= 1.0f || duration <= 0.0f)
        t = 1.0f;
    else
        t += Time::deltaTime() * speed;
    // Past 1 for one frame the ease turns back slightly; the next frame lands exactly on the target.
    transform().SetLocalPosition(
        Vector3::Lerp(startPosition, targetPosition, Mathf::Clamp01(EaseInOutQuad(t))));
    OnTweenUpdate.Invoke();
    if (t == 1.0f) OnTweenComplete.Invoke();
}

} // namespace Quillane
