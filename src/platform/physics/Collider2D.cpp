/*
 * Ties a 2D collider to the physics world: OnEnable adds it, OnDisable or the destructor removes
 * it, and _world tells whether it is in one. The setters touch no fixture; they mark the shape as
 * changed for the world to rebuild.
 */
#include "platform/physics/Collider2D.h"

#include <atomic>

#include <box2d/b2_fixture.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace Quillane {

namespace {
// Atomic, so that colliders made on several threads still get distinct serials.
std::atomic<std::uint64_t> s_nextSerial{1};
} // namespace

Collider2D::Collider2D() : _serial(s_nextSerial++) {
}

Collider2D::~Collider2D() {
    // Normally gone at OnDisable; this covers a collider freed without it (half destroyed: no callbacks).
    if (auto* world = _world.get()) world->Remove(*this, false);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider2D::OnDisable() {
    if (auto* world = _world.get()) world->Remove(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    // An unchanged value spares the rebuild.
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    MarkShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    MarkShapeChanged();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) {
    _material = material;
    MarkShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    Rigidbody2D* found = nullptr;
    gameObject().VisitInParents([&](Component& component) {
        auto* body = dynamic_cast<Rigidbody2D*>(&component);
        // A disabled body does not count, so one further up can be found.
        if (body && body->isActiveAndEnabled()) found = body;
        return found != nullptr;
    });
    return found;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    auto* world = _world.get();
    return world != nullptr && world->ColliderContains(*this, point);
}

Rect Collider2D::bounds() const {
    auto* world = _world.get();
    return world != nullptr ? world->ColliderBounds(*this)
                            : Rect{transform().position().x, transform().position().y};
}

Collider2D* Collider2D::FromFixture(const b2Fixture* fixture) {
    // The user data must hold a Collider2D pointer, not one to a derived class, as this cast
    // adjusts nothing.
    return fixture ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer)
                   : nullptr;
}

} // namespace Quillane
