/*
 * Keeps one bit mask per layer, where bit n of mask m says that m and n collide. Ignore writes the
 * masks of both layers, so ShouldCollide answers the same whichever fixture comes first.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include <box2d/b2_fixture.h>

#include "platform/physics/Collider2D.h"

namespace Quillane {

namespace {
bool InRange(int layer) {
    return layer >= 0 && layer < LayerMask::Count;
}
} // namespace

void LayerCollisionMatrix::Ignore(int layerA, int layerB, bool ignore) {
    if (!InRange(layerA) || !InRange(layerB)) return;
    auto& a = _masks[static_cast<std::size_t>(layerA)];
    auto& b = _masks[static_cast<std::size_t>(layerB)];
    if (ignore) {
        // Layers 1 and 3: bit 3 of mask 1 and bit 1 of mask 3 are cleared.
        a &= ~(1u << layerB);
        b &= ~(1u << layerA);
    } else {
        a |= 1u << layerB;
        b |= 1u << layerA;
    }
}

bool LayerCollisionMatrix::IsIgnored(int layerA, int layerB) const {
    // The range checks come first: CollisionMask gives 0 for a bad layer, which would otherwise
    // read as ignored.
    return InRange(layerA) && InRange(layerB) && !LayerMask::Contains(CollisionMask(layerA), layerB);
}

unsigned LayerCollisionMatrix::CollisionMask(int layer) const {
    return InRange(layer) ? _masks[static_cast<std::size_t>(layer)] : 0u;
}

bool LayerCollisionMatrix::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const auto* a = Collider2D::FromFixture(fixtureA);
    const auto* b = Collider2D::FromFixture(fixtureB);
    if (a == nullptr || b == nullptr) return false;
    return !IsIgnored(a->filteredLayer(), b->filteredLayer());
}

} // namespace Quillane
