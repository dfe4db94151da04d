/*
 * Poses a two-bone limb once per call, from where its transforms stand at that moment. Solve
 * measures the bones, pulls the goal in near full reach, stretches the first bone for far targets,
 * then gets both joint angles from the triangle of the two bones and the line to the goal. Results
 * are also left in public fields, where t and the angles keep their earlier values when their step
 * is skipped.
 */
#include "platform/anim/IKSolver2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillane {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Degrees = 180 / Pi;

// Rises quickly and flattens at the end: 0 gives 0, 0.5 gives 0.875, 1 gives 1.
float CubicOut(float p) {
    const float q = p - 1;
    return q * q * q + 1;
}

float InverseLerp(float a, float b, float v) {
    return a == b ? 0 : std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

// An angle of the triangle from its cosine. A target closer than half the reach may give a cosine
// outside [-1, 1] (the target inside the limb's dead zone): the limb then folds almost flat.
float AngleOf(float cosine, bool close) {
    if (close && cosine <= -1) return Pi - 0.1f;
    if (close && cosine >= 1) return 0.1f;
    return std::acos(cosine);
}

} // namespace

void IKSolver2D::Solve() {
    Transform *joint0 = Joint0.get(), *joint1 = Joint1.get(), *end = EndPoint.get(), *target = Target.get();
    if (!joint0 || !joint1 || !end || !target) return;
    // Undoes the stretch of the previous solve; otherwise it would be measured as part of the bone
    // lengths below.
    joint0->SetLocalScale({1, 1, joint0->localScale().z});
    const Vector2 root = joint0->position().xy();
    length0 = Vector2::Distance(joint1->position().xy(), root);
    length1 = Vector2::Distance(end->position().xy(), joint1->position().xy());
    const float reach = length0 + length1;
    if (reach <= 0) return;

    const Vector2 aim = target->position().xy();
    Vector2 goal = aim;
    const Vector2 toAim{aim.x - root.x, aim.y - root.y};
    const float aimDistance = toAim.Magnitude();
    if (easeOut && aimDistance > 0) {
        const float r = aimDistance / reach;
        if (r > EaseStart) {
            // Distance ratios from 0.95 to 1.2 are squeezed into 0.95 to 1 of the reach. At 1.075
            // the lerp gives 0.5, CubicOut 0.875 and t 0.99375, so the limb is still slightly
            // bent.
            t = EaseStart + (1 - EaseStart) * CubicOut(InverseLerp(EaseStart, EaseEnd, r));
            const float along = reach * t;
            goal = {root.x + toAim.x / aimDistance * along, root.y + toAim.y / aimDistance * along};
        }
    }
    // Uses the real target distance, as the eased goal stops at full reach. StretchEnd is a length
    // beyond the starting point, not a ratio: with reach 1 and distance 2.1 this is 0.5, and
    // maxStretch 1.2 gives a scale of 1.175.
    lengthDifference = InverseLerp(0, StretchEnd, aimDistance - StretchStart * reach);
    Vector3 scale = joint0->localScale();
    scale.y = 1 + (maxStretch - 1) * CubicOut(lengthDifference);
    joint0->SetLocalScale(scale);

    const Vector2 toGoal{goal.x - root.x, goal.y - root.y};
    const float d = toGoal.Magnitude();
    const float angle = std::atan2(toGoal.y, toGoal.x);
    float bend = 0;
    if (d > reach) {
        jointAngle0 = angle;
        bend = inverse ? 2 * Pi : 0;
    } else if (d >= 0.1f) {
        const bool close = d < reach / 2;
        const float a0 = AngleOf((d * d + length0 * length0 - length1 * length1) / (2 * d * length0), close);
        const float a1 =
            AngleOf((length0 * length0 + length1 * length1 - d * d) / (2 * length0 * length1), close);
        // With both bones 1 long and d = 1, a0 and a1 are 60 degrees: the first bone turns 60 off
        // the line and the second bends 120 back.
        jointAngle0 = inverse ? angle + a0 : angle - a0;
        bend = inverse ? a1 + Pi : Pi - a1;
    } else {
        return; // on the shoulder itself: no direction to turn to
    }
    if (limitAngles) {
        const float lo = minBend / Degrees, hi = maxBend / Degrees;
        // An inverse bend is held as a full turn minus the angle, so the limits are mirrored the
        // same way.
        bend = inverse ? std::clamp(bend, 2 * Pi - hi, 2 * Pi - lo) : std::clamp(bend, lo, hi);
    }
    // atan2 measures from +x while a resting bone points down -y: a goal straight below is -90
    // degrees and becomes rotation 0.
    jointAngle0 += Pi / 2;
    jointAngle1 = jointAngle0 + bend;
    // acos gives NaN when the triangle cannot exist, as with bones 9 and 1 and d = 6; the joint
    // then keeps its rotation.
    if (std::isfinite(jointAngle0)) joint0->SetRotation(jointAngle0 * Degrees);
    if (std::isfinite(jointAngle1)) joint1->SetRotation(jointAngle1 * Degrees);
    end->SetLocalRotation(target->localRotation());
}

} // namespace Quillane
