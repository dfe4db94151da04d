#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/ContactPoint2D.h"

namespace Quillane {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A collision as OnCollisionEnter2D/Stay/Exit see it: collider, rigidbody and gameObject are the
// other party's; otherCollider and otherRigidbody the receiver's own. On Enter the relative velocity
// is the one at impact (before the solver pushed the bodies apart). An Exit has no contact points.
// Valid during the callback.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // Copies up to buffer.size() contacts into buffer; returns how many.
    int GetContacts(std::vector<ContactPoint2D>& buffer) const;
};

inline int Collision2D::GetContacts(std::vector<ContactPoint2D>& buffer) const {
    const std::size_t n = std::min(buffer.size(), contacts.size());
    for (std::size_t i = 0; i < n; ++i)
        buffer[i] = contacts[i];
    return static_cast<int>(n);
}

} // namespace Quillane
