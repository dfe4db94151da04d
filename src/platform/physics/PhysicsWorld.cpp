/*
 * Runs the Box2D world in fixed steps and keeps it in line with the scene's transforms. Simulate
 * turns elapsed time into calls of Step, which syncs transforms into bodies, steps Box2D, writes
 * the poses back and then lets ContactBook make the callbacks. Add and Remove register bodies and
 * colliders, while their Box2D bodies and fixtures are made later, in the sync. Queries sync
 * before they look, so they see moves made since the last step. The synced and built poses kept on
 * bodies and colliders tell what code has changed.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Quillane {

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Differences up to these sizes count as rounding, so a pose that went through Box2D and back is
// not taken for a move. Positions are in world units, angles in degrees.
constexpr float PositionEpsilon = 1e-4f;
constexpr float AngleEpsilon = 1e-3f;
constexpr float QueryExtent = 1e-3f;

bool Moved(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) > PositionEpsilon || std::fabs(a.y - b.y) > PositionEpsilon;
}

// The remainder folds the difference into -180 to 180: 359 against 1 differs by 358, which folds
// to -2, while 360 against 0 gives 0 and is no turn.
bool Turned(float a, float b) {
    return std::fabs(std::remainder(a - b, 360.0f)) > AngleEpsilon;
}

bool Rescaled(Vector3 a, Vector3 b) {
    return Moved(a.xy(), b.xy());
}

// Box2D refuses slivers: every edge must be longer than its welding distance and the area positive.
bool UsablePolygon(const std::vector<b2Vec2>& points) {
    float twiceArea = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % points.size()];
        // Compared as squares: 4 * slop * slop is the square of two slops, so an edge shorter than
        // that is refused.
        if (b2DistanceSquared(a, b) < 4 * b2_linearSlop * b2_linearSlop) return false;
        twiceArea += b2Cross(a, b);
    }
    return std::fabs(twiceArea) > 4 * b2_linearSlop * b2_linearSlop;
}

class FixtureGatherer : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // True tells Box2D to go on to the next fixture.
        return true;
    }
    std::vector<b2Fixture*> found;
};

class ClosestRay : public b2RayCastCallback {
public:
    explicit ClosestRay(std::function<bool(const Collider2D&)> accepts) : _accepts(std::move(accepts)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* collider = Collider2D::FromFixture(fixture);
        // -1 makes Box2D pass over this fixture and go on with the ray at its present length.
        if (collider == nullptr || !_accepts(*collider)) return -1;
        // Returning the fraction clips the ray here, so whatever is reported later lies no farther
        // and may overwrite the hit: reports at 0.8 and then 0.3 leave 0.3. The distance stays 0
        // until Raycast fills it in.
        hit = RaycastHit2D{collider, ToVector2(point), ToVector2(normal), 0, fraction};
        return fraction;
    }
    RaycastHit2D hit;

private:
    std::function<bool(const Collider2D&)> _accepts;
};

} // namespace

PhysicsWorld::PhysicsWorld() : _engine(Engine::Current()), _world(std::make_unique<b2World>(ToB2(_gravity))) {
    // Box2D stores bare pointers to both, so these members have to stay in place while the world
    // is in use.
    _world->SetContactFilter(&_matrix);
    _world->SetContactListener(&_contacts);
    _stage = _engine.stage(FrameStage::Physics).Subscribe([this] { Simulate(Time::deltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    // The subscribed lambda holds this, so it has to go before the object does. If OnDestroy has
    // run before, the call below finds empty lists.
    _engine.stage(FrameStage::Physics).Unsubscribe(_stage);
    OnDestroy();
}

PhysicsWorld* PhysicsWorld::Existing() {
    static Ref<PhysicsWorld> s_last;
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return nullptr;
    // The cached world counts only while it belongs to the running engine; otherwise the
    // persistent scene is searched again.
    if (PhysicsWorld* world = s_last.get(); world && &world->_engine == engine) return world;
    for (const auto& object : engine->scenes().persistentScene().objects()) {
        if (auto* world = object->GetComponent<PhysicsWorld>()) {
            s_last = *world;
            return world;
        }
    }
    return nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    if (PhysicsWorld* world = Existing()) return *world;
    // Created in the persistent scene because that is where Existing looks.
    return GameObject::Create("PhysicsWorld", Engine::Current().scenes().persistentScene())
        .AddComponent<PhysicsWorld>();
}

void PhysicsWorld::OnDestroy() {
    // The world goes before the scene objects when the engine closes: they keep no Box2D pointer.
    for (Rigidbody2D* body : _bodies) {
        body->_body = nullptr;
        body->_world.reset();
    }
    // Box2D frees bodies and fixtures together with the world, so dropping the pointers is enough
    // here.
    for (Collider2D* collider : _colliders) {
        collider->_fixtures.clear();
        collider->_ownBody = nullptr;
        collider->_attached.reset();
        collider->_world.reset();
    }
    _bodies.clear();
    _colliders.clear();
    _contacts.Clear();
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    _gravity = gravity;
    _world->SetGravity(ToB2(gravity));
}

void PhysicsWorld::SetFixedDeltaTime(float seconds) {
    // The floor keeps BeginMoves from dividing by zero and makes sure that the loop in Simulate
    // uses up time.
    _fixedDeltaTime = std::max(seconds, 0.0001f);
}

void PhysicsWorld::SetMaxStepsPerFrame(int steps) {
    // With a cap below one no step would ever run.
    _maxSteps = std::max(steps, 1);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    _matrix.Ignore(layerA, layerB, ignore);
    // Box2D keeps contacts that exist already; refiltering makes it ask the changed matrix about
    // them again.
    for (Collider2D* collider : _colliders)
        for (b2Fixture* fixture : collider->_fixtures)
            fixture->Refilter();
}

void PhysicsWorld::Simulate(float deltaTime) {
    _accumulator += std::max(deltaTime, 0.0f);
    // A small tolerance so a frame of exactly one step's length runs that step.
    const double due = _fixedDeltaTime - 1e-6;
    int steps = 0;
    while (_accumulator >= due && steps < _maxSteps) {
        Step(_fixedDeltaTime);
        // The tolerance can start a step with slightly less than its length saved up, so the small
        // negative rest is cut to 0.
        _accumulator = std::max(0.0, _accumulator - _fixedDeltaTime);
        ++steps;
    }
    // After the cap, whole steps still due are dropped so a slow frame does not burden the next
    // ones, but the part of a step is kept. With steps of 0.02, a cap of 3 and 0.11 saved up,
    // three steps leave 0.05 and fmod keeps 0.01.
    if (_accumulator >= due) _accumulator = std::fmod(_accumulator, static_cast<double>(_fixedDeltaTime));
}

// The order counts: EndMoves corrects the poses before WriteBack copies them to the transforms,
// and contacts are collected before Dispatch runs handlers, which may then change bodies because
// Box2D is no longer stepping.
void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    BeginMoves(dt);
    _world->Step(dt, VelocityIterations, PositionIterations);
    EndMoves();
    WriteBack();
    _contacts.Collect(*_world);
    _contacts.Dispatch();
}

void PhysicsWorld::Add(Rigidbody2D& body) {
    // Adding twice does nothing. The Box2D body itself is made by the next SyncBody.
    if (body._world.get() == this) return;
    body._world = *this;
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
    if (body._world.get() != this) return;
    std::erase(_bodies, &body);
    if (body._body) {
        // Read while the Box2D body still exists, so the velocities outlast it.
        body._velocity = body.velocity();
        body._angularVelocity = body.angularVelocity();
        // DestroyBody frees the fixtures of attached colliders as well, so their pointers are
        // dropped first. The mark makes the next sync build them again on whatever body the
        // collider then has.
        for (Collider2D* collider : _colliders) {
            if (collider->_attached.get() != &body) continue;
            collider->_fixtures.clear(); // they go with the body
            collider->_attached.reset();
            collider->_shapeChanged = true;
        }
        _world->DestroyBody(body._body);
        body._body = nullptr;
    }
    body._world.reset();
}

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider._world.get() == this) return;
    collider._world = *this;
    collider._shapeChanged = true;
    _colliders.push_back(&collider);
}

// The collider must leave the list and lose its Box2D parts before the exits go out. While the
// engine shuts down no exits are sent, whatever sendExits says.
void PhysicsWorld::Remove(Collider2D& collider, bool sendExits) {
    if (collider._world.get() != this) return;
    std::erase(_colliders, &collider);
    // Needs the fixtures' body and the _attached link, so it runs before both go.
    DestroyFixtures(collider);
    if (collider._ownBody) _world->DestroyBody(collider._ownBody);
    collider._ownBody = nullptr;
    collider._attached.reset();
    collider._world.reset();
    // Last, once it is out of the world: the exits may query or change it.
    _contacts.Remove(collider, sendExits && !_engine.shuttingDown());
}

void PhysicsWorld::SyncTransforms() {
    // Bodies come first: SyncCollider treats a rigid body without a Box2D body as absent and would
    // give its collider a static one.
    for (Rigidbody2D* body : _bodies)
        SyncBody(*body);
    for (Collider2D* collider : _colliders)
        SyncCollider(*collider);
}

// Pushes the transform into Box2D only when it differs from the pose last synced. WriteBack stores
// that pose after a step, so the solver's own motion does not come back as a move by code and wake
// the body.
void PhysicsWorld::SyncBody(Rigidbody2D& body) {
    const Transform& transform = body.transform();
    const Vector2 position = transform.position().xy();
    const float rotation = transform.rotation();
    if (!body._body) {
        b2BodyDef def;
        def.position = ToB2(position);
        def.angle = rotation * Mathf::Deg2Rad;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
        body._body = _world->CreateBody(&def);
        body.ApplySettings();
    } else if (Moved(position, body._syncedPosition) || Turned(rotation, body._syncedRotation)) {
        body._body->SetTransform(ToB2(position), rotation * Mathf::Deg2Rad);
        // SetTransform alone leaves a sleeping body asleep.
        body._body->SetAwake(true);
    }
    body._syncedPosition = position;
    body._syncedRotation = rotation;
}

void PhysicsWorld::SyncCollider(Collider2D& collider) {
    Rigidbody2D* attached = collider.attachedRigidbody();
    if (attached != nullptr && !attached->_body) attached = nullptr; // not in this world
    // The fixtures belong to the former body, so they are destroyed while _attached still names
    // it, which also lets that body update its mass. Only then is the link switched.
    if (attached != collider._attached.get()) {
        DestroyFixtures(collider);
        collider._attached = attached;
        collider._shapeChanged = true;
    }
    const Transform& transform = collider.transform();
    const Vector2 position = transform.position().xy();
    const float rotation = transform.rotation();
    b2Body* body = attached ? attached->_body : collider._ownBody;
    // A collider that has gained a rigid body gives up its static one. The link changed just
    // above, so no fixture of the old body is still listed.
    if (attached && collider._ownBody) {
        _world->DestroyBody(collider._ownBody);
        collider._ownBody = nullptr;
    }
    if (!body) {
        b2BodyDef def; // static
        def.position = ToB2(position);
        def.angle = rotation * Mathf::Deg2Rad;
        body = collider._ownBody = _world->CreateBody(&def);
        collider._fixtures.clear();
        collider._shapeChanged = true;
    } else if (!attached && (Moved(position, ToVector2(body->GetPosition())) ||
                             Turned(rotation, body->GetAngle() * Mathf::Rad2Deg))) {
        body->SetTransform(ToB2(position), rotation * Mathf::Deg2Rad);
    }
    // The collider's pose in the body's frame. It stays the same while a rigid body carries its
    // collider along, so plain motion causes no rebuild; moving the collider against the body
    // does. An unrotated body at (10, 0) with its collider at (12, 1) gives the offset (2, 1).
    const Vector2 offset = ToVector2(b2MulT(body->GetTransform(), ToB2(position)));
    const float turn = rotation - body->GetAngle() * Mathf::Rad2Deg;
    const Vector3 scale = transform.lossyScale();
    if (collider._shapeChanged || Moved(offset, collider._builtOffset) ||
        Turned(turn, collider._builtRotation) || Rescaled(scale, collider._builtScale)) {
        collider._builtOffset = offset;
        collider._builtRotation = turn;
        collider._builtScale = scale;
        BuildFixtures(collider, *body);
    } else if (collider.gameObject().layer() != collider._filteredLayer) {
        // A new layer needs no new fixtures, just another run of the filter. The rebuild above
        // records the layer itself.
        collider._filteredLayer = collider.gameObject().layer();
        for (b2Fixture* fixture : collider._fixtures)
            fixture->Refilter();
    }
}

// Makes one fixture per usable local shape. Points go from local to world through the transform
// and then into the body's frame, so scale and relative pose are baked into the fixture; this is
// why SyncCollider rebuilds when either changes.
void PhysicsWorld::BuildFixtures(Collider2D& collider, b2Body& body) {
    DestroyFixtures(collider);
    // Cleared even if no shape turns out usable, so such a collider is not rebuilt at every sync.
    collider._shapeChanged = false;
    collider._filteredLayer = collider.gameObject().layer();
    const Transform& transform = collider.transform();
    const b2Transform frame = body.GetTransform();
    const auto toBody = [&](Vector2 local) {
        return b2MulT(frame, ToB2(transform.LocalToWorld(Vector3(local)).xy()));
    };
    const Vector3 scale = transform.lossyScale();
    b2FixtureDef def;
    def.density = 1;
    def.friction = collider.sharedMaterial().friction;
    def.restitution = collider.sharedMaterial().bounciness;
    def.isSensor = collider.isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    for (const ColliderShape& shape : collider.LocalShapes()) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        if (shape.radius > 0) {
            circle.m_p = toBody(shape.center);
            // Box2D has no ellipses, so the larger axis scale counts, without its sign: radius 0.5
            // under scale (2, -3) becomes 1.5.
            circle.m_radius = shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
            if (circle.m_radius < b2_linearSlop) continue;
            def.shape = &circle;
        } else {
            std::vector<b2Vec2> points;
            for (Vector2 p : shape.points)
                points.push_back(toBody(p));
            // Box2D cannot take such a polygon, so it is left out while the collider's other
            // shapes are still built.
            if (points.size() < 3 || points.size() > b2_maxPolygonVertices || !UsablePolygon(points))
                continue;
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            def.shape = &polygon;
        }
        // Box2D clones the shape, so the local circle and polygon may go out of scope afterwards.
        collider._fixtures.push_back(body.CreateFixture(&def));
    }
    // Fixtures with a density make Box2D work out the body's mass anew, so ApplyMass has to follow
    // the last of them.
    if (auto* attached = collider._attached.get()) attached->ApplyMass();
}

void PhysicsWorld::DestroyFixtures(Collider2D& collider) {
    for (b2Fixture* fixture : collider._fixtures)
        fixture->GetBody()->DestroyFixture(fixture);
    // Read before the list is cleared: when nothing was removed the mass is unchanged and
    // ApplyMass is not needed.
    const bool had = !collider._fixtures.empty();
    collider._fixtures.clear();
    if (auto* attached = collider._attached.get(); had && attached) attached->ApplyMass();
}

void PhysicsWorld::BeginMoves(float dt) {
    for (Rigidbody2D* body : _bodies) {
        b2Body* b = body->_body;
        if (!b) continue;
        // The target becomes a velocity: 1 unit to go with dt 0.02 means a speed of 50. The body's
        // former velocities are put aside for EndMoves to restore.
        if (body->_moveTarget || body->_rotationTarget) {
            // Reach the target by the end of the step, pushing what lies on the way.
            body->_velocity = ToVector2(b->GetLinearVelocity());
            body->_angularVelocity = b->GetAngularVelocity() * Mathf::Rad2Deg;
            if (body->_moveTarget)
                b->SetLinearVelocity(ToB2((*body->_moveTarget - ToVector2(b->GetPosition())) / dt));
            if (body->_rotationTarget)
                b->SetAngularVelocity((*body->_rotationTarget * Mathf::Deg2Rad - b->GetAngle()) / dt);
            b->SetAwake(true);
        }
        // Comes after the target velocities, so a frozen axis stays still even when a move target
        // asks otherwise.
        b2Vec2 v = b->GetLinearVelocity();
        if (body->_constraints & FreezePositionX) v.x = 0;
        if (body->_constraints & FreezePositionY) v.y = 0;
        b->SetLinearVelocity(v);
        // Box2D's fixed rotation still turns by a set angular velocity.
        if (body->freezeRotation() && !body->_rotationTarget) b->SetAngularVelocity(0);
        // The start of the step, which EndMoves gives back to frozen axes.
        body->_syncedPosition = ToVector2(b->GetPosition());
    }
}

void PhysicsWorld::EndMoves() {
    for (Rigidbody2D* body : _bodies) {
        b2Body* b = body->_body;
        if (!b) continue;
        b2Vec2 position = b->GetPosition();
        float angle = b->GetAngle();
        const bool moved = body->_moveTarget || body->_rotationTarget;
        // Contacts or Box2D's limit on travel per step may have kept the body short of its target,
        // so the target is set outright.
        if (body->_moveTarget) position = ToB2(*body->_moveTarget);
        if (body->_rotationTarget) angle = *body->_rotationTarget * Mathf::Deg2Rad;
        // The velocity that carried the body to its target is replaced by the one it had before,
        // so a move leaves no momentum behind.
        if (moved) {
            b->SetLinearVelocity(ToB2(body->_velocity));
            b->SetAngularVelocity(body->_angularVelocity * Mathf::Deg2Rad);
        }
        // A target lasts for one step; a second step in the same frame finds none.
        body->_moveTarget.reset();
        body->_rotationTarget.reset();
        // Frozen axes stay where the step began, whatever the solver did.
        b2Vec2 v = b->GetLinearVelocity();
        if (body->_constraints & FreezePositionX) {
            position.x = body->_syncedPosition.x;
            v.x = 0;
        }
        if (body->_constraints & FreezePositionY) {
            position.y = body->_syncedPosition.y;
            v.y = 0;
        }
        // Without a target or a frozen axis the solver's pose stands untouched.
        if (moved || (body->_constraints & FreezePosition)) {
            b->SetTransform(position, angle);
            b->SetLinearVelocity(v);
        }
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* body : _bodies) {
        b2Body* b = body->_body;
        // The solver does not move static or disabled bodies, so their transforms stay in charge.
        if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        Transform& transform = body->transform();
        const Vector2 position = ToVector2(b->GetPosition());
        // Box2D knows no z, so the transform keeps its own.
        transform.SetPosition({position.x, position.y, transform.position().z});
        transform.SetRotation(b->GetAngle() * Mathf::Rad2Deg);
        // What the Transform reads back, so the next sync sees no move by code.
        body->_syncedPosition = transform.position().xy();
        body->_syncedRotation = transform.rotation();
    }
}

bool PhysicsWorld::Accepts(const Collider2D& collider, unsigned layerMask, float minDepth,
                           float maxDepth) const {
    if (!_queriesHitTriggers && collider.isTrigger()) return false;
    if (!LayerMask::Contains(layerMask, collider.gameObject().layer())) return false;
    const float z = collider.transform().position().z;
    // Both depth limits are inclusive.
    return z >= minDepth && z <= maxDepth;
}

// The broad phase works with enlarged boxes, so these are candidates that may lie outside the box;
// callers test the exact shape.
std::vector<b2Fixture*> PhysicsWorld::FixturesIn(const b2AABB& box) const {
    FixtureGatherer gatherer;
    _world->QueryAABB(&gatherer, box);
    return gatherer.found;
}

void PhysicsWorld::SortByDepth(std::vector<Collider2D*>& colliders) {
    std::sort(colliders.begin(), colliders.end(), [](const Collider2D* a, const Collider2D* b) {
        const float za = a->transform().position().z;
        const float zb = b->transform().position().z;
        // Smaller z first, then the one created earlier, which gives a fixed order and makes
        // front() the answer of the single-result queries.
        return za != zb ? za < zb : a->serial() < b->serial();
    });
    // A collider made of several pieces is found once per fixture hit. Sorting has put its copies
    // side by side, as std::unique needs.
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 point, unsigned layerMask, float minDepth,
                                                       float maxDepth) {
    SyncTransforms();
    b2AABB box;
    box.lowerBound = ToB2(point - Vector2{QueryExtent, QueryExtent});
    box.upperBound = ToB2(point + Vector2{QueryExtent, QueryExtent});
    std::vector<Collider2D*> found;
    for (b2Fixture* fixture : FixturesIn(box)) {
        Collider2D* collider = Collider2D::FromFixture(fixture);
        // The small box merely preselects; TestPoint decides on the exact point.
        if (collider && fixture->TestPoint(ToB2(point)) && Accepts(*collider, layerMask, minDepth, maxDepth))
            found.push_back(collider);
    }
    SortByDepth(found);
    return found;
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, unsigned layerMask, float minDepth, float maxDepth) {
    const auto found = OverlapPointAll(point, layerMask, minDepth, maxDepth);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 center, float radius, unsigned layerMask,
                                                        float minDepth, float maxDepth) {
    SyncTransforms();
    // A negative radius counts as 0.
    radius = std::max(radius, 0.0f);
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    b2AABB box;
    box.lowerBound = ToB2(center - Vector2{radius, radius});
    box.upperBound = ToB2(center + Vector2{radius, radius});
    // The circle's center is already in world coordinates, so it needs no transform of its own.
    b2Transform identity;
    identity.SetIdentity();
    std::vector<Collider2D*> found;
    for (b2Fixture* fixture : FixturesIn(box)) {
        Collider2D* collider = Collider2D::FromFixture(fixture);
        if (collider && Accepts(*collider, layerMask, minDepth, maxDepth) &&
            b2TestOverlap(&circle, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform()))
            found.push_back(collider);
    }
    SortByDepth(found);
    return found;
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 center, float radius, unsigned layerMask, float minDepth,
                                        float maxDepth) {
    const auto found = OverlapCircleAll(center, radius, layerMask, minDepth, maxDepth);
    return found.empty() ? nullptr : found.front();
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask,
                                   float minDepth, float maxDepth) {
    const Vector2 unit = direction.Normalized();
    // Written as a negated comparison so that NaN is turned away along with negative distances.
    if (unit == Vector2::zero || !(distance >= 0)) return {};
    // Keeps the end point finite when the distance is infinite.
    distance = std::min(distance, 1e5f);
    // Box2D's ray cast misses a shape that contains the ray's start, so that case is answered
    // first, with a normal pointing back along the ray. OverlapPoint also syncs the transforms,
    // which the RayCast below relies on.
    if (Collider2D* inside = OverlapPoint(origin, layerMask, minDepth, maxDepth))
        return RaycastHit2D{inside, origin, -unit, 0, 0};
    // The point test has covered a ray without length, which Box2D does not accept.
    if (distance == 0) return {};
    ClosestRay ray([&](const Collider2D& c) { return Accepts(c, layerMask, minDepth, maxDepth); });
    _world->RayCast(&ray, ToB2(origin), ToB2(origin + unit * distance));
    // A fraction of 0.25 on a ray of length 8 is a distance of 2.
    ray.hit.distance = ray.hit.fraction * distance;
    return ray.hit.collider ? ray.hit : RaycastHit2D{};
}

bool PhysicsWorld::ColliderContains(const Collider2D& collider, Vector2 point) {
    SyncTransforms();
    // Lying in one of the collider's pieces is enough.
    return std::any_of(collider._fixtures.begin(), collider._fixtures.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(ToB2(point)); });
}

Rect PhysicsWorld::ColliderBounds(const Collider2D& collider) {
    SyncTransforms();
    const Vector2 at = collider.transform().position().xy();
    // Without fixtures the bounds are a rectangle of no size at the object's position.
    if (collider._fixtures.empty()) return Rect{at.x, at.y, 0, 0};
    b2AABB total;
    bool first = true;
    for (const b2Fixture* fixture : collider._fixtures) {
        b2AABB box;
        const b2Shape& shape = *fixture->GetShape();
        shape.ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
        if (shape.GetType() == b2Shape::e_polygon) { // without Box2D's skin around polygons
            const b2Vec2 skin{shape.m_radius, shape.m_radius};
            box.lowerBound += skin;
            box.upperBound -= skin;
        }
        // A b2AABB starts uninitialized, so the first box is copied and later ones are merged into
        // it.
        if (first)
            total = box;
        else
            total.Combine(box);
        first = false;
    }
    return Rect{total.lowerBound.x, total.lowerBound.y, total.upperBound.x - total.lowerBound.x,
                total.upperBound.y - total.lowerBound.y};
}

} // namespace Quillane
