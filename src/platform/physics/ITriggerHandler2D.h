#pragma once

namespace Quillane {

class Collider2D;

// Implemented by components that hear a trigger overlap of their object's colliders (either side
// being a trigger); other is the other party's collider. Same timing and receivers as
// ICollisionHandler2D.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

} // namespace Quillane
