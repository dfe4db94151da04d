#pragma once

#include "platform/physics/Collision2D.h"

namespace Quillane {

// Implemented by components that hear their object's solid contacts (on the collider's object and
// on its rigid body's object). Called after the physics step, never inside it, so a handler may
// destroy or deactivate objects. Like the engine the game is written for, components hear them
// even when disabled, as long as their object is active.
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

} // namespace Quillane
