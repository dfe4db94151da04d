/*
 * Moves the bee along straight legs, each set by Aim and followed by Update until the target is
 * near. Arrival picks the next leg: home after a flower, otherwise the far side of the patrol.
 */
#include "games/alphabet/AlphabeticPrincipleBee.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

#include <cmath>

namespace Quillane {

void AlphabeticPrincipleBee::Start() {
    _initialPosition = transform().position();
    // A leg of no length: the first Update arrives at once and starts the patrol.
    Aim(_initialPosition, false);
}

void AlphabeticPrincipleBee::FlyTo(Vector3 flower) {
    Aim(flower, true);
}

void AlphabeticPrincipleBee::Aim(Vector3 target, bool flower) {
    _flowerMode = flower;
    _sourcePosition = transform().position();
    _targetPosition = target;
    _timer = 0;
    const float speed = flower ? m_flowerSpeed : m_patrolSpeed;
    // Zero duration, from no distance or no positive speed, makes Update jump straight to the
    // target.
    _duration = speed > 0 ? Vector3::Distance(_sourcePosition, _targetPosition) / speed : 0;
}

void AlphabeticPrincipleBee::Update() {
    const Vector3 before = transform().position();
    _timer += Time::deltaTime();
    const float t = _duration > 0 ? std::min(1.0f, _timer / _duration) : 1.0f;
    transform().SetPosition(_sourcePosition + (_targetPosition - _sourcePosition) * t);
    // It faces where it goes: its picture looks left, so moving right turns it round.
    const Vector3 now = transform().position();
    Vector3 scale = transform().localScale();
    // abs() drops the sign left by the last frame, so the flip does not alternate.
    scale.x = now.x > before.x ? -std::abs(scale.x) : std::abs(scale.x);
    transform().SetLocalScale(scale);

    if (Vector3::Distance(now, _targetPosition) >= 0.1f) return;
    if (_flowerMode) {
        // Handlers run while flower mode is still on; the Aim below then replaces any target they
        // set.
        FlowerReached.Invoke();
        if (ParticleSystem* trail = m_particleSystem.get()) {
            // A trail not yet emitting is only started; later flowers raise its rate.
            if (trail->isEmitting())
                trail->rateOverTimeMultiplier += m_particlesIterator;
            else
                trail->Play();
        }
        Aim(_initialPosition, false);
        return;
    }
    // Patrolling: off to the other side of where it started.
    const float side = now.x - _initialPosition.x > 0 ? -1.0f : 1.0f;
    // Half the zone each way: with 20 and a start at x = 0, the targets alternate between 10 and
    // -10.
    Aim(_initialPosition + Vector3{side * m_patrolZone / 2, 0, 0}, false);
}

} // namespace Quillane
