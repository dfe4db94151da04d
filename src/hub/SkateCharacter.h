#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <optional>
#include <string_view>

namespace Quillane {

class SkateCamera;
class SkateHousesRepeater;

// The child's skater in the hub street. Pressing on the right or left half of the screen rolls it
// that way, faster the farther from the middle; let go, it slows down to a stop. Placed in front of a
// house, it rolls the last few units there by itself.
class SkateCharacter : public Component {
public:
    static constexpr std::string_view HUB_VISITS_KEY = "HubVisits";
    static constexpr float StartRoll = 6; // placed this far left of where it rolls to by itself

    float MinSpeed = 4;
    float MaxSpeed = 5;
    float InputMinSpeed = 0;
    float InputMaxSpeed = 0.5f;
    float TimeZeroToMax = 0.25f;
    float TimeMaxToZero = 0.5f;
    Ref<SkateHousesRepeater> m_skateHousesRepeater;
    Ref<SkateCamera> m_skateCamera;
    Ref<GameObject> m_tuto; // the marker showing a new child where the street starts
    int m_direction = 1;
    float m_currentVelocity = 0;
    bool autoMove = false;
    float autoMoveTargetXPos = 0;

    // Puts the skater a little left of x, rolling there by itself; shows the marker there for the first
    // visits.
    void SetXPosition(float x);
    // The velocity after dt seconds, from a press at `axis` (-1 at the left edge, 1 at the right) or
    // none.
    float NextVelocity(float velocity, std::optional<float> axis, float dt) const;
    // The press's axis: -1 at the left edge of the screen to 1 at the right.
    static float AxisOf(float viewportX) { return (viewportX - 0.5f) * 2; }
    static int DirectionOf(float axis) { return axis < 0 ? -1 : 1; }

protected:
    void Awake() override;
    void Update() override;

private:
    // The press that rolls the skater: one that began away from the buttons and the avatar.
    std::optional<float> PressAxis();
    void Face(int direction);

    bool _pressRolls = false;
};

} // namespace Quillane
