#pragma once

#include "platform/core/Component.h"
#include "platform/gui/IEventRaycaster.h"
#include "platform/physics/LayerMask.h"

namespace Quillane {

class Collider2D;

// Lets the event system reach world objects through their 2D colliders: while enabled, a screen
// point is turned into the world through the camera on its object (else Camera::main()), and the
// top-most collider there is the hit, so pointer and drag handlers work on world objects. Top-most
// is the order the world is drawn in: by its object's renderer (sorting group first, then sorting
// layer and order), then nearer z, then the later made. Only layers in the camera's culling mask and
// eventMask count.
class PhysicsRaycaster : public Component, public IEventRaycaster {
public:
    unsigned eventMask() const { return _eventMask; }
    void SetEventMask(unsigned mask) { _eventMask = mask; }

    GameObject* Raycast(Vector2 screenPoint) override;
    // The same, as the collider found.
    Collider2D* RaycastCollider(Vector2 screenPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    unsigned _eventMask = LayerMask::Everything;
};

} // namespace Quillane
