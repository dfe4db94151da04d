#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Quillane {

// Bends a two-bone limb (Joint0 → Joint1 → EndPoint, bones pointing down their parent's -y at rest)
// so that its end reaches Target: the first bone turns towards the target by the law of cosines, the
// second bends at the joint. Near full reach the end eases out instead of snapping straight, and a
// target beyond reach stretches the first bone along its length up to maxStretch. Runs after the
// animations of the frame.
class IKSolver2D : public Component {
public:
    static constexpr float EaseStart = 0.95f;
    static constexpr float EaseEnd = 1.2f;
    static constexpr float StretchStart = 1.1f;
    static constexpr float StretchEnd = 2;

    bool inverse = false; // bends the other way
    bool limitAngles = true;
    float minBend = 0;   // degrees
    float maxBend = 180; // degrees
    bool easeOut = true;
    float maxStretch = 1.2f;
    Ref<Transform> Target;
    Ref<Transform> Joint0;
    Ref<Transform> Joint1;
    Ref<Transform> EndPoint;

    float length0 = 0;
    float length1 = 0;
    float t = 0;
    float jointAngle0 = 0; // radians
    float jointAngle1 = 0;
    float lengthDifference = 0;

    // One solve with the transforms as they are now.
    void Solve();

protected:
    void LateUpdate() override { Solve(); }
};

} // namespace Quillane
