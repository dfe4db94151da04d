/*
 * Rolls the skater either by an automatic glide, set up by SetXPosition, or by a held press.
 * Update turns the press into a velocity through NextVelocity, moves, faces the last pressed
 * direction and passes the new x to the street's Wrap. A press ends the glide; while loading runs,
 * the glide waits and presses count as released.
 */
#include "hub/SkateCharacter.h"

#include "app/Loading.h"
#include "hub/SkateCamera.h"
#include "hub/SkateHousesRepeater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/gui/EventSystem.h"
#include "platform/io/SettingsStore.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillane {

void SkateCharacter::Awake() {
    SettingsStore& settings = SettingsStore::Main();
    settings.SetInt(HUB_VISITS_KEY, settings.GetInt(HUB_VISITS_KEY, 0) + 1);
}

void SkateCharacter::SetXPosition(float x) {
    Vector3 position = transform().position();
    // Starts StartRoll short of the goal, which gives the glide its distance to cover.
    position.x = x - StartRoll;
    transform().SetPosition(position);
    autoMove = true;
    autoMoveTargetXPos = x;
    // Awake has already counted this visit, so the marker shows on visits one to three.
    if (GameObject* marker = m_tuto.get(); marker && SettingsStore::Main().GetInt(HUB_VISITS_KEY, 0) <= 3) {
        Vector3 place = marker->transform().position();
        place.x = x;
        marker->transform().SetPosition(place);
        marker->SetActive(true);
    }
}

float SkateCharacter::NextVelocity(float velocity, std::optional<float> axis, float dt) const {
    if (!axis) {
        const float change = MaxSpeed / TimeMaxToZero * dt;
        // Stopping at zero keeps a long frame from turning the slowdown into a roll the other way.
        return velocity > 0 ? std::max(0.0f, velocity - change) : std::min(0.0f, velocity + change);
    }
    velocity += static_cast<float>(DirectionOf(*axis)) * MaxSpeed / TimeZeroToMax * dt;
    const float range = InputMaxSpeed - InputMinSpeed;
    // Press strength sets the top speed: halfway between the two input bounds, t is 0.5 and the
    // limit lies midway between MinSpeed and MaxSpeed. An empty range counts as full strength,
    // which avoids dividing by zero.
    const float t = range > 0 ? std::clamp((std::abs(*axis) - InputMinSpeed) / range, 0.0f, 1.0f) : 1.0f;
    const float limit = MinSpeed + (MaxSpeed - MinSpeed) * t;
    return std::clamp(velocity, -limit, limit);
}

std::optional<float> SkateCharacter::PressAxis() {
    if (Input::GetMouseButtonDown(0)) {
        const EventSystem* events = EventSystem::current();
        // Decided once as the press begins: one that starts on something the event system hits
        // does not roll the skater, even if dragged off it.
        _pressRolls = !events || !events->Raycast(Input::mousePosition());
    }
    if (!Input::GetMouseButton(0)) _pressRolls = false;
    const Camera* camera = Camera::main();
    if (!_pressRolls || !camera) return std::nullopt;
    const Vector2 pointer = Input::mousePosition();
    return AxisOf(camera->ScreenToViewportPoint({pointer.x, pointer.y, 0}).x);
}

void SkateCharacter::Face(int direction) {
    Vector3 scale = transform().localScale();
    scale.x = std::abs(scale.x) * static_cast<float>(direction);
    transform().SetLocalScale(scale);
}

void SkateCharacter::Update() {
    const float dt = Time::deltaTime();
    const std::optional<float> axis = PressAxis();
    Vector3 position = transform().position();
    if (autoMove && !Loading::IsRunning) {
        position.x = Mathf::Lerp(position.x, autoMoveTargetXPos, dt);
        transform().SetPosition(position);
        // This frame still glides and returns; the press drives the skater from the next one.
        if (axis) autoMove = false;
        return;
    }
    const std::optional<float> press = Loading::IsRunning ? std::nullopt : axis;
    m_currentVelocity = NextVelocity(m_currentVelocity, press, dt);
    if (press) {
        m_direction = DirectionOf(*press);
        if (SkateCamera* camera = m_skateCamera.get()) camera->EnableOffset = true;
    }
    if (std::abs(m_currentVelocity) > std::numeric_limits<float>::min()) {
        position.x += m_currentVelocity * dt;
        transform().SetPosition(position);
        Face(m_direction);
        if (SkateHousesRepeater* street = m_skateHousesRepeater.get()) street->Wrap(position.x);
    }
}

} // namespace Quillane
