#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace Quillane {

class PhysicsWorld;
class Rigidbody2D;

// Base of the 2D colliders. A collider joins the Rigidbody2D on its object or the nearest one up its
// parents; without one it is static, on a body of its own. Its shape follows its object's Transform
// (position, rotation, scale) and its layer is its object's layer. It takes part while it is enabled
// and its object active.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial2D& sharedMaterial() const { return _material; }
    void SetSharedMaterial(PhysicsMaterial2D material);

    // The rigid body it moves with: the nearest active and enabled one from its object up its
    // parents; nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the point (world) lies inside it; false when it is not in the world.
    bool OverlapPoint(Vector2 point) const;
    // World bounding box of its shape (empty rectangle at the object when it has none).
    Rect bounds() const;

    // The collider a fixture belongs to (the world's and the contact filter's lookup).
    static Collider2D* FromFixture(const b2Fixture* fixture);
    // Creation order, for stable ordering of query results and contact pairs.
    std::uint64_t serial() const { return _serial; }
    // The layer its fixtures were filtered with.
    int filteredLayer() const { return _filteredLayer; }

protected:
    Collider2D();
    void OnEnable() override;
    void OnDisable() override;
    // Its convex pieces in the object's local space (offset included).
    virtual std::vector<ColliderShape> LocalShapes() const = 0;
    // Asks the world to rebuild the shape before its next step or query.
    void MarkShapeChanged() { _shapeChanged = true; }

private:
    friend class PhysicsWorld;

    std::uint64_t _serial;
    bool _isTrigger = false;
    Vector2 _offset;
    PhysicsMaterial2D _material;

    // World state, kept by PhysicsWorld.
    Ref<PhysicsWorld> _world;
    Ref<Rigidbody2D> _attached;
    b2Body* _ownBody = nullptr; // static body of a collider without a rigid body
    std::vector<b2Fixture*> _fixtures;
    bool _shapeChanged = true;
    int _filteredLayer = 0;
    // Where the shape was built: the object's pose relative to its body, and its scale.
    Vector2 _builtOffset;
    float _builtRotation = 0;
    Vector3 _builtScale;
};

} // namespace Quillane
