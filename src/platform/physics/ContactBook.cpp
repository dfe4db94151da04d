/*
 * Turns Box2D's contacts between fixtures into enter, stay and exit calls between colliders.
 * BeginContact and EndContact keep the impact velocity of each solid contact; Collect compares the
 * world's contact list with _pairs and fills _pending; Dispatch then calls the handlers. A pair is
 * keyed by the two serials, smaller first, so several contacts of the same two colliders share it.
 * Handlers may change _pairs through Remove while they run, so delivery works on copies.
 */
#include "platform/physics/ContactBook.h"

#include <algorithm>
#include <exception>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ICollisionHandler2D.h"
#include "platform/physics/ITriggerHandler2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Quillane {

namespace {

// Velocity of fixture B's body minus fixture A's at a world point.
b2Vec2 RelativeVelocity(const b2Contact& contact, const b2Vec2& at) {
    // Taken at a point, so that the spin of both bodies counts as well.
    const b2Body* a = contact.GetFixtureA()->GetBody();
    const b2Body* b = contact.GetFixtureB()->GetBody();
    return b->GetLinearVelocityFromWorldPoint(at) - a->GetLinearVelocityFromWorldPoint(at);
}

b2Vec2 FirstPoint(b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Without points the manifold is left unfilled, so body A's position stands in.
    return contact.GetManifold()->pointCount > 0 ? manifold.points[0]
                                                 : contact.GetFixtureA()->GetBody()->GetPosition();
}

bool CanHear(const GameObject& object) {
    return object.activeInHierarchy() && !object.IsDestroyRequested();
}

// The objects that hear a collider's contacts: its own, then its rigid body's.
std::vector<Ref<Component>> Receivers(Collider2D& collider, bool trigger) {
    std::vector<GameObject*> objects{&collider.gameObject()};
    // When the body sits on the collider's own object, that object is listed once, so its handlers
    // are called once.
    if (auto* body = collider.attachedRigidbody(); body && &body->gameObject() != objects[0])
        objects.push_back(&body->gameObject());
    std::vector<Ref<Component>> found;
    for (GameObject* object : objects) {
        for (const auto& component : object->components()) {
            const bool hears = trigger ? dynamic_cast<ITriggerHandler2D*>(component.get()) != nullptr
                                       : dynamic_cast<ICollisionHandler2D*>(component.get()) != nullptr;
            // Kept as a Ref, since an earlier handler may destroy a later receiver.
            if (hears) found.emplace_back(*component);
        }
    }
    return found;
}

} // namespace

void ContactBook::BeginContact(b2Contact* contact) {
    // Sensor pairs get no contact points, so they need no velocity.
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
    _impacts[contact] = RelativeVelocity(*contact, FirstPoint(*contact));
}

void ContactBook::EndContact(b2Contact* contact) {
    // Box2D can reuse the address of a freed contact, so a stale entry would lend its velocity to
    // another.
    _impacts.erase(contact);
}

void ContactBook::Collect(b2World& world) {
    for (auto& [key, pair] : _pairs) {
        pair.seen = false;
        // The velocity stays: an Exit reports the last one known.
        pair.points.clear();
    }
    std::vector<Key> entered;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider2D* a = Collider2D::FromFixture(contact->GetFixtureA());
        Collider2D* b = Collider2D::FromFixture(contact->GetFixtureB());
        if (a == nullptr || b == nullptr || a == b) continue;
        // Box2D's normal points from fixture A to B, and the velocity is B minus A. Serials 7 and
        // 3 are swapped to the key {3, 7}, and both vectors are negated to fit.
        const float flip = a->serial() > b->serial() ? -1.0f : 1.0f;
        if (flip < 0) std::swap(a, b);
        const Key key{a->serial(), b->serial()};
        auto [it, isNew] = _pairs.try_emplace(key);
        Pair& pair = it->second;
        if (isNew) {
            pair.a = *a;
            pair.b = *b;
            entered.push_back(key);
        }
        pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        // Reset at the pair's first contact in this pass; its later contacts must keep the value.
        if (!pair.seen) pair.relativeVelocity = Vector2::zero;
        pair.seen = true;
        if (pair.trigger) continue;

        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const bool firstContact = pair.points.empty();
        const auto impact = _impacts.find(contact);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            // A new pair takes the velocity saved by BeginContact, as the current one already
            // shows the solver's effect.
            const b2Vec2 velocity = isNew && impact != _impacts.end()
                                        ? impact->second
                                        : RelativeVelocity(*contact, manifold.points[i]);
            pair.points.push_back(Point{ToVector2(manifold.points[i]), ToVector2(manifold.normal) * flip,
                                        ToVector2(velocity) * flip, manifold.separations[i]});
        }
        if (firstContact && !pair.points.empty())
            pair.relativeVelocity = pair.points.front().relativeVelocity;
    }
    // Box2D lists its newest contacts first: creation order reads the same on every run.
    std::sort(entered.begin(), entered.end());
    for (const Key& key : entered)
        _pending.push_back(Pending{key, Phase::Enter, {}});
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (!it->second.seen) {
            // The pair leaves _pairs, so the event carries it along; Enter and Stay carry just the
            // key.
            _pending.push_back(Pending{it->first, Phase::Exit, std::move(it->second)});
            it = _pairs.erase(it);
        } else {
            // A pair that entered in this pass can get its first Stay from the next Collect.
            if (std::find(entered.begin(), entered.end(), it->first) == entered.end())
                _pending.push_back(Pending{it->first, Phase::Stay, {}});
            ++it;
        }
    }
}

void ContactBook::Dispatch() {
    // Moved out first, so that the loop runs on its own list even if a handler leads to Clear.
    const std::vector<Pending> pending = std::move(_pending);
    _pending.clear();
    for (const Pending& event : pending) {
        if (event.phase == Phase::Exit) {
            DeliverExits(event.ended);
            continue;
        }
        // Each side is looked up again: a handler may have ended the pair (deactivating a party).
        for (const bool toA : {true, false}) {
            const auto it = _pairs.find(event.key);
            if (it == _pairs.end()) break;
            Pair& pair = it->second;
            bool& entered = toA ? pair.enteredA : pair.enteredB;
            // Marked for each side on its own: if a's Enter handler makes Remove end the pair, b
            // has heard no Enter and is sent no Exit.
            if (event.phase == Phase::Enter) entered = true;
            if (!entered) continue;
            // A copy, because a handler can erase the pair while Deliver still reads it.
            const Pair snapshot = pair;
            Deliver(snapshot, toA, event.phase);
        }
    }
}

void ContactBook::Remove(const Collider2D& collider, bool sendExits) {
    std::vector<Pair> ended;
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->first.first == collider.serial() || it->first.second == collider.serial()) {
            // Taken out before a handler runs, as an exit handler may lead to Remove again and
            // change _pairs. Enter and Stay events still pending for the pair then find nothing in
            // Dispatch.
            ended.push_back(std::move(it->second));
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
    if (!sendExits) return;
    for (const Pair& pair : ended)
        DeliverExits(pair);
}

void ContactBook::Clear() {
    _pairs.clear();
    _pending.clear();
    _impacts.clear();
}

void ContactBook::DeliverExits(const Pair& pair) const {
    if (pair.enteredA) Deliver(pair, true, Phase::Exit);
    if (pair.enteredB) Deliver(pair, false, Phase::Exit);
}

void ContactBook::Deliver(const Pair& pair, bool toA, Phase phase) const {
    Collider2D* self = toA ? pair.a.get() : pair.b.get();
    Collider2D* other = toA ? pair.b.get() : pair.a.get();
    // When one collider is gone, the other side hears nothing either.
    if (self == nullptr || other == nullptr) return;
    const std::vector<Ref<Component>> receivers = Receivers(*self, pair.trigger);
    if (receivers.empty()) return;

    Collision2D collision;
    if (!pair.trigger) {
        // Both vectors are turned to suit the receiver. If b falls onto a at speed 5, the stored
        // normal is (0, 1) and the velocity (0, -5): a gets (0, -1) and (0, -5), b gets (0, 1) and
        // (0, 5).
        const float sign = toA ? -1.0f : 1.0f; // stored normals point from a to b
        collision = Collision2D{other,
                                self,
                                other->attachedRigidbody(),
                                self->attachedRigidbody(),
                                &other->gameObject(),
                                pair.relativeVelocity * -sign,
                                {}};
        if (phase != Phase::Exit) {
            for (const Point& p : pair.points)
                collision.contacts.push_back(ContactPoint2D{
                    p.point, p.normal * sign, p.relativeVelocity * -sign, p.separation, other, self});
        }
    }
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.get();
        // Checked before each call, because an earlier handler may have deactivated or destroyed
        // this one. An inactive object hears no Exit either.
        if (component == nullptr || !CanHear(component->gameObject())) continue;
        // A failing handler shows in the log; the other handlers and the frame go on.
        try {
            if (pair.trigger) {
                // Not null: Receivers chose the component by this same interface.
                auto& handler = *dynamic_cast<ITriggerHandler2D*>(component);
                if (phase == Phase::Enter) handler.OnTriggerEnter2D(*other);
                if (phase == Phase::Stay) handler.OnTriggerStay2D(*other);
                if (phase == Phase::Exit) handler.OnTriggerExit2D(*other);
            } else {
                auto& handler = *dynamic_cast<ICollisionHandler2D*>(component);
                if (phase == Phase::Enter) handler.OnCollisionEnter2D(collision);
                if (phase == Phase::Stay) handler.OnCollisionStay2D(collision);
                if (phase == Phase::Exit) handler.OnCollisionExit2D(collision);
            }
        } catch (const std::exception& e) {
            Log::Error("Physics: a contact handler on {} failed: {}", component->gameObject().name(),
                       e.what());
        }
    }
}

} // namespace Quillane
