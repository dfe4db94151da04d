#pragma once

#include <array>

#include <box2d/b2_world_callbacks.h>

#include "platform/physics/LayerMask.h"

namespace Quillane {

// Which layers collide with which (all with all at first), as Box2D's contact filter: two fixtures
// make a contact only when the layers of their colliders' objects may collide.
class LayerCollisionMatrix : public b2ContactFilter {
public:
    LayerCollisionMatrix() { _masks.fill(LayerMask::Everything); }

    // Symmetric; out-of-range layers are ignored.
    void Ignore(int layerA, int layerB, bool ignore);
    bool IsIgnored(int layerA, int layerB) const;
    // The layers a layer collides with.
    unsigned CollisionMask(int layer) const;

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

private:
    std::array<unsigned, LayerMask::Count> _masks;
};

} // namespace Quillane
