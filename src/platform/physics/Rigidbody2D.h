#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class b2Body;

namespace Quillane {

class PhysicsWorld;

// Dynamic: moved by gravity, forces and contacts. Kinematic: moved only by its velocity and
// MovePosition, pushes dynamic bodies, touches only them. Static: does not move.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

enum class ForceMode2D { Force, Impulse };

// A body of the physics world; the colliders on its object and below it move with it. The world
// moves the object's Transform after each step, and takes a Transform moved by code as a teleport.
// The settings hold before the body exists (an inactive object) and apply when it joins the world.
// Rotations in degrees, angular velocity in degrees per second. Mass 1 by default, spread over the
// colliders' areas.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _type; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _type == RigidbodyType2D::Kinematic; }
    // true: kinematic; false: dynamic.
    void SetIsKinematic(bool kinematic);
    // A body not simulated is out of the world: no motion, no contacts, not found by queries.
    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float mass() const { return _mass; }
    void SetMass(float mass); // at least 0.0001
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    unsigned constraints() const { return _constraints; }
    void SetConstraints(unsigned constraints);
    bool freezeRotation() const { return (_constraints & FreezeRotation) != 0; }
    void SetFreezeRotation(bool freeze);

    // The body's pose (world), else the Transform's.
    Vector2 position() const;
    float rotation() const;
    // Moves the body to position during the next step (a kinematic body pushes what lies on the way);
    // its velocity is left as it was.
    void MovePosition(Vector2 position) { _moveTarget = position; }
    void MoveRotation(float degrees) { _rotationTarget = degrees; }
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    bool IsAwake() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // Pushes the settings to the body (when there is one).
    void ApplySettings();
    void ApplyMass();

    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    Vector2 _velocity;
    float _angularVelocity = 0;
    float _gravityScale = 1;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    unsigned _constraints = None;
    std::optional<Vector2> _moveTarget;
    std::optional<float> _rotationTarget;

    // World state, kept by PhysicsWorld.
    Ref<PhysicsWorld> _world;
    b2Body* _body = nullptr;
    Vector2 _syncedPosition;
    float _syncedRotation = 0;
};

} // namespace Quillane
