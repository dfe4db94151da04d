/*
 * Forwards its calls to PhysicsWorld::Current(), which creates the world when the engine has none,
 * so even a read such as gravity() may add an object to the persistent scene. No state is kept
 * here. The overlap and ray queries sync the transforms before they look, so moves made by code
 * earlier in the frame are seen.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace Quillane {

// The running Engine's physics world by static calls, as game code reaches it.
class Physics2D {
public:
    static constexpr unsigned DefaultRaycastLayers = LayerMask::DefaultRaycastLayers;
    // Pass this to a query to reach the "Ignore Raycast" layer too.
    static constexpr unsigned AllLayers = LayerMask::Everything;

    static Vector2 gravity() { return PhysicsWorld::Current().gravity(); }
    static void SetGravity(Vector2 gravity) { PhysicsWorld::Current().SetGravity(gravity); }
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
        PhysicsWorld::Current().IgnoreLayerCollision(layerA, layerB, ignore);
    }
    static bool GetIgnoreLayerCollision(int layerA, int layerB) {
        return PhysicsWorld::Current().GetIgnoreLayerCollision(layerA, layerB);
    }
    static void SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

    static Collider2D* OverlapPoint(Vector2 point, unsigned layerMask = DefaultRaycastLayers) {
        return PhysicsWorld::Current().OverlapPoint(point, layerMask);
    }
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    unsigned layerMask = DefaultRaycastLayers) {
        return PhysicsWorld::Current().OverlapPointAll(point, layerMask);
    }
    // Fills results (at most its size) and returns how many were found.
    static int OverlapPointNonAlloc(Vector2 point, std::vector<Collider2D*>& results,
                                    unsigned layerMask = DefaultRaycastLayers) {
        const auto found = OverlapPointAll(point, layerMask);
        // The vector is not resized, so give it its size before the call: an empty one yields 0.
        // With 5 hits and 3 slots, the first 3 in depth order are stored and 3 is returned; with 2
        // hits the third slot keeps its old pointer.
        const std::size_t n = std::min(found.size(), results.size());
        std::copy_n(found.begin(), n, results.begin());
        return static_cast<int>(n);
    }
    static Collider2D* OverlapCircle(Vector2 center, float radius,
                                     unsigned layerMask = DefaultRaycastLayers) {
        return PhysicsWorld::Current().OverlapCircle(center, radius, layerMask);
    }
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     unsigned layerMask = DefaultRaycastLayers) {
        return PhysicsWorld::Current().OverlapCircleAll(center, radius, layerMask);
    }
    // The world caps the distance at 1e5, the same as the default.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e5f,
                                unsigned layerMask = DefaultRaycastLayers) {
        return PhysicsWorld::Current().Raycast(origin, direction, distance, layerMask);
    }
};

} // namespace Quillane
