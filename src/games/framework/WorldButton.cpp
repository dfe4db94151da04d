/*
 * Polls the pointer and calls the listener when a press lands inside the object's axis-aligned
 * box.
 */
#include "games/framework/WorldButton.h"

#include "platform/core/Input.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace Quillane {

bool WorldButton::Contains(Vector2 world) const {
    const Vector3 scale = transform().lossyScale();
    const Vector2 centre = transform().position().xy();
    // Half extents with inclusive edges: a width of 2 at scale 1.5 reaches 1.5 to either side. The
    // absolute value keeps a mirrored object, whose scale is negative, tappable.
    return std::abs(world.x - centre.x) <= size.x * std::abs(scale.x) / 2 &&
           std::abs(world.y - centre.y) <= size.y * std::abs(scale.y) / 2;
}

void WorldButton::Update() {
    if (!interactable || !onClick || !Input::GetMouseButtonDown(0)) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    const Vector2 pointer = Input::mousePosition();
    if (!Contains(camera->ScreenToWorldPoint({pointer.x, pointer.y, 10}).xy())) return;
    // A copy: the listener may replace itself.
    const std::function<void()> listener = onClick;
    listener();
}

} // namespace Quillane
