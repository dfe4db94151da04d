#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <functional>
#include <vector>

namespace Quillane {

class PeaParticles;

// Pulls particle i towards pea i, faster and faster as the particle ages.
class PeaParticleAttractor : public Component {
public:
    Ref<PeaParticles> particles;
    std::function<float(float)> SpeedCurve = [](float t) { return t * t; };
    std::vector<Vector3> _targets;

    // Interpolates directions and lengths of two points seen from the origin.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);

protected:
    void LateUpdate() override;
};

} // namespace Quillane
