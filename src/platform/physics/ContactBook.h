#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class b2World;

namespace Quillane {

class Collider2D;

// The pairs of colliders that touch, read from Box2D's contacts after each step, and the
// Enter/Stay/Exit callbacks they give. Callbacks run after the step (Dispatch), never inside Box2D's
// listener, so handlers may destroy, deactivate, move or query anything.
//
// Exits: a pair that stops touching ends at the next step's reading. A collider that leaves the
// world (disabled, its object deactivated or destroyed, its scene unloaded) ends its pairs at once.
// Either way a party hears Exit only when it heard the pair's Enter, and, as every callback, only
// while its object is active and not being destroyed.
class ContactBook : public b2ContactListener {
public:
    // Box2D's listener: only remembers the relative velocity at the start of a touch.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void Collect(b2World& world);
    void Dispatch();
    void Remove(const Collider2D& collider, bool sendExits);
    void Clear();

private:
    enum class Phase { Enter, Stay, Exit };
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    // A contact point as seen from collider a: normal from a to b, velocity of b minus a's.
    struct Point {
        Vector2 point;
        Vector2 normal;
        Vector2 relativeVelocity;
        float separation;
    };
    struct Pair {
        Ref<Collider2D> a; // the one created first
        Ref<Collider2D> b;
        bool trigger = false;
        bool enteredA = false;
        bool enteredB = false;
        bool seen = false;
        Vector2 relativeVelocity;
        std::vector<Point> points;
    };
    struct Pending {
        Key key;
        Phase phase;
        Pair ended; // for Exit: the pair, already gone from the book
    };

    void Deliver(const Pair& pair, bool toA, Phase phase) const;
    void DeliverExits(const Pair& pair) const;

    std::map<Key, Pair> _pairs;
    std::vector<Pending> _pending;
    std::unordered_map<const b2Contact*, b2Vec2> _impacts;
};

} // namespace Quillane
