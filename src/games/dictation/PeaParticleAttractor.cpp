/*
 * Steers living particles towards their targets, each frame covering a share of the way left that
 * grows with age.
 */
#include "games/dictation/PeaParticleAttractor.h"

#include "games/dictation/PeaParticles.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

Vector3 PeaParticleAttractor::Slerp(Vector3 from, Vector3 to, float t) {
    const float a = from.Magnitude(), b = to.Magnitude();
    // A point at the origin has no direction to turn from, so a straight line is used.
    if (a < 1e-5f || b < 1e-5f) return Vector3::Lerp(from, to, t);
    const Vector3 u = from / a, v = to / b;
    const float dot = std::clamp(u.x * v.x + u.y * v.y + u.z * v.z, -1.0f, 1.0f);
    const float theta = std::acos(dot) * t;
    // The part of v at right angles to u; turning from u towards it by theta gives the direction.
    // From (2,0,0) to (0,4,0) at t 0.5, that is 45 degrees at length 3.
    Vector3 ortho = v - u * dot;
    const float orthoLength = ortho.Magnitude();
    const Vector3 direction = orthoLength < 1e-5f
                                  ? Vector3::Lerp(u, v, t).Normalized()
                                  : u * std::cos(theta) + (ortho / orthoLength) * std::sin(theta);
    return direction * (a + (b - a) * t);
}

void PeaParticleAttractor::LateUpdate() {
    PeaParticles* system = particles.get();
    if (!system) return;
    auto alive = system->AliveParticles();
    // Pairs by rank among the living particles; those beyond the last target are left alone.
    for (std::size_t i = 0; i < alive.size() && i < _targets.size(); ++i) {
        PeaParticles::Particle& particle = *alive[i];
        const float age = 1 - particle.remainingLifetime / particle.startLifetime;
        Transform& t = particle.renderer->transform();
        t.SetPosition(Slerp(t.position(), _targets[i], std::clamp(SpeedCurve(age), 0.0f, 1.0f)));
    }
}

} // namespace Quillane
