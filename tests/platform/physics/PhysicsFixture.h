#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ICollisionHandler2D.h"
#include "platform/physics/ITriggerHandler2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace Quillane {

// Writes "<object> <Callback> <other object>" for every contact callback its object hears; an
// optional reaction runs after the line is written.
class ContactRecorder : public Component, public ICollisionHandler2D, public ITriggerHandler2D {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(const std::string& callback, GameObject& other)> react;
    std::vector<Collision2D> collisions;

    void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other.gameObject()); }
    void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other.gameObject()); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other.gameObject()); }

private:
    void Note(const std::string& callback, const Collision2D& collision) {
        collisions.push_back(collision);
        Note(callback, *collision.gameObject);
    }
    void Note(const std::string& callback, GameObject& other) {
        if (log) log->push_back(gameObject().name() + " " + callback + " " + other.name());
        if (react) react(callback, other);
    }
};

// A fresh engine stepped one physics step (0.02 s) a frame.
class PhysicsFixture : public testing::Test {
public:
    static constexpr double StepSeconds = 0.02;

    PhysicsFixture() { world = &PhysicsWorld::Current(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(StepSeconds);
    }

    GameObject& Object(const std::string& name, Vector3 position) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        return object;
    }

    // A box collider of that size, with a rigid body of that type unless static.
    BoxCollider2D& Box(const std::string& name, Vector3 position, Vector2 size,
                       std::optional<RigidbodyType2D> body = std::nullopt) {
        GameObject& object = Object(name, position);
        if (body) object.AddComponent<Rigidbody2D>().SetBodyType(*body);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    CircleCollider2D& Ball(const std::string& name, Vector3 position, float radius,
                           std::optional<RigidbodyType2D> body = RigidbodyType2D::Dynamic) {
        GameObject& object = Object(name, position);
        if (body) object.AddComponent<Rigidbody2D>().SetBodyType(*body);
        auto& ball = object.AddComponent<CircleCollider2D>();
        ball.SetRadius(radius);
        return ball;
    }

    ContactRecorder& Record(GameObject& object) {
        auto& recorder = object.AddComponent<ContactRecorder>();
        recorder.log = &log;
        return recorder;
    }

    // Lines of the log that contain text.
    std::vector<std::string> Lines(const std::string& text) const {
        std::vector<std::string> found;
        for (const auto& line : log)
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }

    // Declared before the engine: handlers may still write here while the engine takes the scene down.
    std::vector<std::string> log;
    Engine engine;
    PhysicsWorld* world = nullptr;
};

} // namespace Quillane
