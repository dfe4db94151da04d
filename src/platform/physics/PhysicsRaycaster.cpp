/*
 * Picks the collider drawn on top at a screen point. RaycastCollider maps the point through a
 * camera into the world, gathers the colliders there on layers both masks allow, and takes the one
 * with the largest KeyOf. OnEnable and OnDisable register it with the event system and take it off
 * again.
 */
#include "platform/physics/PhysicsRaycaster.h"

#include <algorithm>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/gui/EventSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"

namespace Quillane {

namespace {

// (group layer, group order, own layer, own order, -z, creation): larger is drawn later, on top.
using DrawKey = std::tuple<int, int, int, int, float, std::uint64_t>;

// Tuples compare from the left. Without an enabled group the own layer and order fill the group
// fields, so grouped and lone colliders can be compared: on equal layers, order 5 inside a group
// of order 1 loses to a lone order 2, as 1 < 2 decides first.
DrawKey KeyOf(const Collider2D& collider) {
    const Renderer* renderer = nullptr;
    for (const auto& component : collider.gameObject().components()) {
        auto* candidate = dynamic_cast<const Renderer*>(component.get());
        if (candidate && candidate->enabled()) {
            renderer = candidate;
            break;
        }
    }
    const SortingGroup* group = collider.GetComponentInParent<SortingGroup>();
    if (group && !group->enabled()) group = nullptr;
    const int ownLayer = renderer ? renderer->sortingLayerValue() : 0;
    const int ownOrder = renderer ? renderer->sortingOrder() : 0;
    // z is negated so that the smaller z gets the larger key; the serial settles what is still
    // equal.
    return {group ? group->sortingLayerValue() : ownLayer,
            group ? group->sortingOrder() : ownOrder,
            ownLayer,
            ownOrder,
            -collider.transform().position().z,
            collider.serial()};
}

} // namespace

void PhysicsRaycaster::OnEnable() {
    EventSystem::AddRaycaster(*this);
}

void PhysicsRaycaster::OnDisable() {
    EventSystem::RemoveRaycaster(*this);
}

GameObject* PhysicsRaycaster::Raycast(Vector2 screenPoint) {
    Collider2D* hit = RaycastCollider(screenPoint);
    return hit ? &hit->gameObject() : nullptr;
}

Collider2D* PhysicsRaycaster::RaycastCollider(Vector2 screenPoint) {
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr || !camera->isActiveAndEnabled()) camera = Camera::main();
    // Existing rather than Current, so a pointer test never creates a world.
    PhysicsWorld* physics = PhysicsWorld::Existing();
    if (camera == nullptr || physics == nullptr) return nullptr;
    const Vector3 viewport = camera->ScreenToViewportPoint({screenPoint.x, screenPoint.y, 0});
    // Outside the camera's view nothing is hit; the edges count as inside.
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return nullptr;
    const Vector2 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).xy();
    const auto found = physics->OverlapPointAll(world, camera->cullingMask() & _eventMask);
    if (found.empty()) return nullptr;
    return *std::max_element(found.begin(), found.end(),
                             [](const Collider2D* a, const Collider2D* b) { return KeyOf(*a) < KeyOf(*b); });
}

} // namespace Quillane
