#pragma once

#include "platform/core/Math.h"

namespace Quillane {

class Collider2D;

// One point of a contact, seen from the collider that receives the callback (otherCollider):
// the normal points from the other collider towards it, the relative velocity is the other's
// velocity minus its own at the point. The colliders are valid during the callback.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    Vector2 relativeVelocity;
    float separation = 0;
    Collider2D* collider = nullptr;      // the other collider
    Collider2D* otherCollider = nullptr; // the one receiving the callback
};

} // namespace Quillane
