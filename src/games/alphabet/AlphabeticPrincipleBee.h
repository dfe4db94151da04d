#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quillane {

class ParticleSystem;

// The bee: it swings from side to side around where it started and flies to the right flower; each
// flower reached thickens its trail.
class AlphabeticPrincipleBee : public Component {
public:
    Event<> FlowerReached;
    Ref<ParticleSystem> m_particleSystem;
    float m_patrolZone = 20;       // world units, the width of its swing
    float m_patrolSpeed = 1;       // units per second
    float m_flowerSpeed = 5;       // units per second
    float m_particlesIterator = 5; // added to the trail's rate multiplier at each flower

    void FlyTo(Vector3 flower);
    bool flyingToFlower() const { return _flowerMode; }
    Vector3 target() const { return _targetPosition; }

protected:
    void Start() override;
    void Update() override;

private:
    void Aim(Vector3 target, bool flower);

    float _timer = 0;
    float _duration = 0;
    Vector3 _initialPosition;
    Vector3 _sourcePosition;
    Vector3 _targetPosition;
    bool _flowerMode = false;
};

} // namespace Quillane
