#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/physics/ContactBook.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit2D.h"

class b2Body;
class b2Fixture;
class b2World;
struct b2AABB;

namespace Quillane {

class Collider2D;
class Engine;
class Rigidbody2D;

// The 2D physics of one Engine, on a persistent object "PhysicsWorld" made on first use. At the
// engine's Physics stage it steps Box2D with a fixed time step (fixedDeltaTime of scaled time,
// accumulated; at most maxStepsPerFrame steps a frame, the rest of a long frame is dropped). Each
// step: Transforms moved by code are taken into the bodies, Box2D steps, the moving bodies' poses go
// back to their Transforms, then the contact callbacks run. Queries take moved Transforms into
// account first, so they see the scene as it is now.
class PhysicsWorld : public Component {
public:
    static constexpr float MinDepth = -1e30f;
    static constexpr float MaxDepth = 1e30f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The running Engine's world, made on first use.
    static PhysicsWorld& Current();
    // The running Engine's world if it has one.
    static PhysicsWorld* Existing();

    Vector2 gravity() const { return _gravity; }
    void SetGravity(Vector2 gravity);
    float fixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds); // at least 0.0001
    int maxStepsPerFrame() const { return _maxSteps; }
    void SetMaxStepsPerFrame(int steps); // at least 1
    // Whether queries find trigger colliders (true at first).
    bool queriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const { return _matrix.IsIgnored(layerA, layerB); }
    unsigned GetLayerCollisionMask(int layer) const { return _matrix.CollisionMask(layer); }

    // Adds deltaTime to the accumulator and runs the steps due (the Physics stage calls it).
    void Simulate(float deltaTime);
    // One step of dt now.
    void Step(float dt);
    // Takes the Transforms moved by code into the bodies and rebuilds the shapes that changed.
    void SyncTransforms();

    // Colliders in the layer mask whose object's z lies in [minDepth, maxDepth], ordered by z
    // (nearest to the camera first), then creation order.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                             unsigned layerMask = LayerMask::DefaultRaycastLayers,
                                             float minDepth = MinDepth, float maxDepth = MaxDepth);
    Collider2D* OverlapPoint(Vector2 point, unsigned layerMask = LayerMask::DefaultRaycastLayers,
                             float minDepth = MinDepth, float maxDepth = MaxDepth);
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                              unsigned layerMask = LayerMask::DefaultRaycastLayers,
                                              float minDepth = MinDepth, float maxDepth = MaxDepth);
    Collider2D* OverlapCircle(Vector2 center, float radius,
                              unsigned layerMask = LayerMask::DefaultRaycastLayers, float minDepth = MinDepth,
                              float maxDepth = MaxDepth);
    // The first collider along the ray; a collider holding the origin is met at distance 0, its
    // normal against the ray.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e5f,
                         unsigned layerMask = LayerMask::DefaultRaycastLayers, float minDepth = MinDepth,
                         float maxDepth = MaxDepth);

protected:
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider, bool sendExits = true);
    bool ColliderContains(const Collider2D& collider, Vector2 point);
    Rect ColliderBounds(const Collider2D& collider);

    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void BuildFixtures(Collider2D& collider, b2Body& body);
    void DestroyFixtures(Collider2D& collider);
    void BeginMoves(float dt);
    void EndMoves();
    void WriteBack();
    bool Accepts(const Collider2D& collider, unsigned layerMask, float minDepth, float maxDepth) const;
    // Fixtures whose broad-phase box touches box, gathered before any is looked at.
    std::vector<b2Fixture*> FixturesIn(const b2AABB& box) const;
    static void SortByDepth(std::vector<Collider2D*>& colliders);

    Engine& _engine;
    Vector2 _gravity{0, -9.81f};
    std::unique_ptr<b2World> _world;
    LayerCollisionMatrix _matrix;
    ContactBook _contacts;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    float _fixedDeltaTime = 0.02f;
    int _maxSteps = 3;
    double _accumulator = 0;
    bool _queriesHitTriggers = true;
    Subscription _stage = 0;
};

} // namespace Quillane
