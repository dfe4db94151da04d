/*
 * Tells a click from a drag on the avatar, moves it with the press and reacts to its landings.
 * Each update reads the press first, then starts, follows or ends a drag, makes the body kinematic
 * or free to match, and finally checks its speed. When the avatar cannot be lifted, a click is a
 * press and a release that both hit it. Landings arrive separately through the collision callback,
 * which can end the floating animation and emits particles.
 */
#include "avatar/AvatarPhysics.h"

#include "app/Analytics.h"
#include "avatar/AvatarAnimHandler.h"
#include "avatar/PlayerAvatar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>

namespace Quillane {

void AvatarPhysics::Start() {
    if (!Rb2D)
        if (auto* body = GetComponent<Rigidbody2D>()) Rb2D = *body;
    if (!Coll)
        if (auto* collider = GetComponent<Collider2D>()) Coll = *collider;
    // With physics on, the avatar begins in the floating state, and its first landing ends it.
    if (enablePhysics)
        if (AvatarAnimHandler* handler = anim.get()) handler->StartFloating();
}

void AvatarPhysics::ReadPress() {
    // Cleared before the early return, so turning detectTouch off during a drag reads as a press
    // that has ended, and the drag finishes.
    pressing = _pressStarted = _released = false;
    if (!detectTouch) return;
    pressing = Input::GetMouseButton(0);
    _pressStarted = Input::GetMouseButtonDown(0);
    _released = Input::GetMouseButtonUp(0);
    Camera* camera = mainCamera ? mainCamera.get() : Camera::main();
    if (!camera) return;
    const Vector2 screen = Input::mousePosition();
    touchPosition = camera->ScreenToWorldPoint({screen.x, screen.y, PressDepth});
}

bool AvatarPhysics::OnAvatar(Vector3 point) const {
    const Collider2D* own = Coll.get();
    if (!own) return false;
    // Searches all the colliders at the point, so another one overlapping the avatar does not hide
    // it.
    const auto found = Physics2D::OverlapPointAll(point.xy(), Physics2D::AllLayers);
    return std::find(found.begin(), found.end(), own) != found.end();
}

void AvatarPhysics::Update() {
    ReadPress();
    const bool lifts = enablePhysics && draggable;
    if (_pressStarted) {
        _tapOnAvatar = false;
        if (lifts && !dragged && OnAvatar(touchPosition))
            StartDrag();
        else if (!lifts)
            _tapOnAvatar = OnAvatar(touchPosition);
    }
    if (!lifts && _released && _tapOnAvatar) {
        _tapOnAvatar = false;
        // Tested again at the release: a press that began on the avatar but slid off it is not a
        // click.
        if (OnAvatar(touchPosition)) Click();
    }
    if (!enablePhysics) {
        SetKinematic(true);
        // Switching physics off in mid-drag abandons the drag: neither Click nor Drop runs, so
        // OnDrop is not raised.
        dragged = false;
    } else if (dragged) {
        SetKinematic(true);
        if (pressing && !_released)
            FollowPress();
        else
            EndDrag();
    } else {
        SetKinematic(false);
    }
    if (Rigidbody2D* body = Rb2D.get(); body && body->velocity().Magnitude() > maxVelocityMagnitude) {
        // The speed is cleared along with the move; otherwise the body would leave defaultPosition
        // still over the limit.
        body->SetVelocity({});
        transform().SetPosition(defaultPosition);
    }
    lastFramePressing = pressing;
}

void AvatarPhysics::StartDrag() {
    dragged = true;
    _floatingStarted = false;
    // Keeps the grabbed point under the finger. An avatar at x 2 touched at x 2.5 gives an offset
    // of -0.5, so a finger moved to x 4 puts it at 3.5.
    dragOffset = transform().position() - touchPosition;
    dragOffset.z = 0;
    startPressTime = Time::time();
    startPosition = transform().position();
    Analytics::Instance().TrackEvent("character.move");
    OnStartDrag.Invoke();
}

void AvatarPhysics::FollowPress() {
    Vector3 position = touchPosition + dragOffset;
    position.z = transform().position().z;
    transform().SetPosition(position);
    AvatarAnimHandler* handler = anim.get();
    // Floating is started at most once per drag: if a landing ends it meanwhile, the rest of the
    // drag does not start it again.
    if (!handler || handler->IsFloating || _floatingStarted) return;
    const bool held = Time::time() - startPressTime > pressDurationThreshold;
    const bool moved = Vector2::Distance(position.xy(), startPosition.xy()) >= distanceThreshold;
    if (held || moved) {
        _floatingStarted = true;
        handler->StartFloating();
    }
}

void AvatarPhysics::EndDrag() {
    // A click must be both short and near. With the defaults, a release after 0.2 seconds is a
    // click at 0.5 units from the start but a drop at exactly 0.75. The position is the last one
    // followed, as the frame of the release does not move the avatar.
    const bool quick = Time::time() - startPressTime <= pressDurationThreshold;
    const Vector3 position = transform().position();
    if (quick && Vector2::Distance(position.xy(), startPosition.xy()) < distanceThreshold)
        Click();
    else
        Drop(position);
}

void AvatarPhysics::Click() {
    // The press may have shifted the avatar slightly, so a click puts it back. This has to come
    // before dragged is cleared, since a tap without lifting must not move it.
    if (dragged && enablePhysics && draggable) transform().SetPosition(startPosition);
    dragged = false;
    if (!clicked) {
        clicked = true;
        OnFirstClick.Invoke();
    }
    if (OnClick) {
        OnClick();
    } else if (tickleOnClick) {
        if (PlayerAvatar* avatar = PlayerAvatar::Current()) avatar->Tickle();
    }
}

void AvatarPhysics::Drop(Vector3 position) {
    dragged = false;
    // Listeners get the release point before clamping. When dropArea is set, the clamp below then
    // overrides any position they gave the avatar: with an area from x -3 to 3, a drop at 5 ends
    // at 3.
    OnDrop.Invoke(position);
    if (!dropArea) return;
    const Rect& area = *dropArea;
    transform().SetPosition({std::clamp(position.x, area.xMin(), area.xMax()),
                             std::clamp(position.y, area.yMin(), area.yMax()), position.z});
}

void AvatarPhysics::SetKinematic(bool kinematic) {
    Rigidbody2D* body = Rb2D.get();
    if (!body) return;
    if (kinematic) body->SetVelocity({}); // held still, not drifting at the speed it had
    if (body->isKinematic() != kinematic) body->SetIsKinematic(kinematic);
}

void AvatarPhysics::OnCollisionEnter2D(const Collision2D& collision) {
    const int count = collision.GetContacts(contactBuffer);
    const float y = transform().position().y;
    for (int i = 0; i < count; ++i) {
        const ContactPoint2D& contact = contactBuffer[static_cast<std::size_t>(i)];
        // Counts only ground under the avatar: the normal must point upwards enough, and the
        // contact must lie below the avatar's position. With the default of 0.65, a flat floor's
        // normal of 1 passes and a wall's 0 does not.
        if (contact.normal.y <= maxYNormal || contact.point.y >= y) continue;
        Land(contact, contact.relativeVelocity.Magnitude());
        return;
    }
}

void AvatarPhysics::Land(const ContactPoint2D& contact, float speed) {
    // A hard impact plays the drop even when the avatar was not floating: by default a speed of 6
    // does, while 3 does so only after floating. The particles do not depend on this test.
    if (AvatarAnimHandler* handler = anim.get(); handler && (handler->IsFloating || speed > maxMagnitude))
        handler->StopFloating();
    const bool water =
        contact.collider && contact.collider->gameObject().layer() == LayerMask::NameToLayer(WaterLayer);
    ParticleSystem* particles = water ? waterSplash.get() : puff.get();
    if (!particles) return;
    particles->transform().SetPosition({contact.point.x, contact.point.y, transform().position().z});
    particles->Emit(water ? splashParticlesCount : puffParticlesCount);
}

} // namespace Quillane
