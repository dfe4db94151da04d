/*
 * Keeps a body's settings in fields and mirrors them to a Box2D body while one exists. Setters
 * write the field first, then the body if there is one, so values set early wait for ApplySettings
 * to push them. Velocity and pose are read from the live body, since stepping changes them there
 * and not in the fields. Angles are degrees here and radians in Box2D, converted at each crossing.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>

#include <box2d/b2_body.h>

#include "platform/core/Transform.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quillane {

namespace {
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    case RigidbodyType2D::Dynamic:
        // Dynamic shares the final return with any value outside the enum, so every path returns a
        // type.
        break;
    }
    return b2_dynamicBody;
}
} // namespace

Rigidbody2D::~Rigidbody2D() {
    // The world lists its bodies by raw pointer, so this one must be taken out before its memory
    // goes.
    if (auto* world = _world.get()) world->Remove(*this);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (auto* world = _world.get()) world->Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (_type == type) return;
    // Stepping changes only the body's velocity, so the fields may be stale. They are refreshed
    // first because ApplySettings writes them back to the body.
    _velocity = velocity();
    _angularVelocity = angularVelocity();
    _type = type;
    ApplySettings();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    if (_body) _body->SetEnabled(simulated);
}

Vector2 Rigidbody2D::velocity() const {
    return _body ? ToVector2(_body->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    _velocity = velocity;
    if (_body) _body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return _body ? _body->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (_body) _body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    // The floor keeps the mass positive: Box2D's SetMassData turns a mass of zero or less into 1.
    _mass = std::max(mass, 0.0001f);
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    if (_body) _body->SetLinearDamping(_drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    if (_body) _body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetConstraints(unsigned constraints) {
    _constraints = constraints & FreezeAll;
    if (_body) _body->SetFixedRotation(freezeRotation());
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? (_constraints | FreezeRotation) : (_constraints & ~FreezeRotation));
}

Vector2 Rigidbody2D::position() const {
    return _body ? ToVector2(_body->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    return _body ? _body->GetAngle() * Mathf::Rad2Deg : transform().rotation();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Without a body the force is dropped, not stored for later.
    if (!_body || _type != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        // An impulse changes velocity at once, by force / mass: 2 on a mass of 4 adds 0.5. A force
        // acts over the next step instead.
        _body->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        _body->ApplyForceToCenter(ToB2(force), true);
    }
}

bool Rigidbody2D::IsAwake() const {
    return _body && _body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

void Rigidbody2D::ApplySettings() {
    if (!_body) return;
    _body->SetType(ToB2(_type));
    _body->SetEnabled(_simulated);
    _body->SetGravityScale(_gravityScale);
    _body->SetLinearDamping(_drag);
    _body->SetAngularDamping(_angularDrag);
    _body->SetFixedRotation(freezeRotation());
    if (_type != RigidbodyType2D::Static) {
        _body->SetLinearVelocity(ToB2(_velocity));
        _body->SetAngularVelocity(_angularVelocity * Mathf::Deg2Rad);
    }
    // Mass goes last, because changing the type or fixed rotation makes Box2D recompute it from
    // the fixtures.
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!_body || _type != RigidbodyType2D::Dynamic) return;
    // Box2D gives mass from area at density 1: keep its centre and inertia shape, at our mass.
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    // Inertia grows in proportion to mass. With fixtures of area 4 and _mass 2, ratio is 0.5 and
    // the inertia halves. A body with no fixture mass keeps ratio 1, avoiding a division by zero.
    const float ratio = data.mass > 0 ? _mass / data.mass : 1;
    data.mass = _mass;
    data.I *= ratio;
    _body->SetMassData(&data);
}

} // namespace Quillane
