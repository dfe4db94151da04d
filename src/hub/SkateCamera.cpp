/*
 * Eases the camera's x towards Goal in LateUpdate and leaves y and z alone, while JumpTo skips the
 * easing. Without a target, Goal is the current x.
 */
#include "hub/SkateCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Quillane {

void SkateCamera::JumpTo(float x) {
    Vector3 position = transform().position();
    position.x = x;
    transform().SetPosition(position);
}

float SkateCamera::Goal() const {
    const Transform* target = Target.get();
    if (!target) return transform().position().x;
    float offset = 0;
    if (const Camera* camera = GetComponent<Camera>(); camera && EnableOffset) {
        const float visibleWidth = camera->aspect() * 2 * camera->orthographicSize();
        // The sign of the target's x scale is its facing: with 20 units visible, a target facing
        // left puts the goal 2 units to its left.
        offset = LookAhead * visibleWidth * (target->localScale().x >= 0 ? 1.0f : -1.0f);
    }
    return target->position().x + offset;
}

void SkateCamera::LateUpdate() {
    if (!Target) return;
    Vector3 position = transform().position();
    position.x = Mathf::Lerp(position.x, Goal(), LerpFactor * Time::deltaTime());
    transform().SetPosition(position);
}

} // namespace Quillane
