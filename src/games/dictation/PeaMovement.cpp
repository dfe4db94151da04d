/*
 * Handles the pointer and the glides of each pea. Update first deals with input, then advances the
 * tween. A press claims the file-wide dragged reference, later frames move the pea, and the
 * release ends in either OnClick or OnDrop. Since that reference is shared by all the peas, one
 * drag at a time is possible.
 */
#include "games/dictation/PeaMovement.h"

#include "games/dictation/Pea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/Ease.h"

#include <algorithm>

namespace Quillane {

namespace {

Ref<PeaMovement> dragged;
Ref<PeaMovement> lastDragged;

// The pea drawn on top under the pointer.
PeaMovement* TopmostUnder(Vector2 world) {
    PeaMovement* top = nullptr;
    int topOrder = -1;
    // Peas that are not interactable count too, so one lying on top blocks a press on those below.
    // At equal order the first one found wins.
    for (Pea* pea : GameObject::FindObjectsOfType<Pea>()) {
        PeaMovement* movement = pea->movement.get();
        if (!movement || !movement->Contains(world)) continue;
        const int order = pea->background ? pea->background->sortingOrder() : 0;
        if (order > topOrder) top = movement, topOrder = order;
    }
    return top;
}

} // namespace

PeaMovement* PeaMovement::Dragged() {
    return dragged.get();
}

PeaMovement* PeaMovement::LastDragged() {
    return lastDragged.get();
}

bool PeaMovement::Contains(Vector2 world) const {
    const float scale = std::fabs(transform().lossyScale().x);
    // The radius follows the pea's scale: 0.55 at scale 2 reaches 1.1 world units. A pea scaled to
    // zero cannot be hit.
    return scale > 0 && Vector2::Distance(world, transform().position().xy()) <= radius * scale;
}

Vector3 PeaMovement::PointerWorld() const {
    Camera* camera = mainCamera ? mainCamera.get() : Camera::main();
    if (!camera) return transform().position();
    const Vector2 screen = Input::mousePosition();
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 10});
    world.z = transform().position().z;
    return world;
}

void PeaMovement::Update() {
    if (!interactable) {
        if (dragged == this) dragged.reset();
        _pressing = false;
    } else {
        HandleInput();
    }
    UpdateTween();
}

void PeaMovement::OnDisable() {
    if (dragged == this) dragged.reset();
    _pressing = false;
}

void PeaMovement::HandleInput() {
    if (Input::GetMouseButtonDown(0) && !dragged) {
        const Vector3 pointer = PointerWorld();
        if (TopmostUnder(pointer.xy()) != this) return;
        dragged = Ref<PeaMovement>(*this);
        _pressing = true;
        _touchPosition = pointer;
        // Keeps the grabbed point under the pointer, so the pea does not jump to centre itself on
        // it.
        _dragOffset = transform().position() - pointer;
        _startPressTime = Time::time();
        // Also drops the pending finish actions, so an interrupted glide never runs them.
        StopTween();
        OnStartDrag.Invoke();
        // Set after the event, because Pea's handler needs the previously dragged pea.
        lastDragged = dragged;
        return;
    }
    if (dragged != this || !_pressing) return;
    if (Input::GetMouseButton(0)) {
        _touchPosition = PointerWorld();
        transform().SetPosition(_touchPosition + _dragOffset);
        return;
    }
    dragged.reset();
    _pressing = false;
    const bool quick = Time::time() - _startPressTime <= TapMaxSeconds;
    // Measured from the home place, not from where the press began: a quick press on a pea lying
    // far from home is a drop.
    if (quick && Vector3::Distance(transform().position(), startPosition) < TapMaxDistance) {
        transform().SetPosition(startPosition);
        OnClick.Invoke();
    } else {
        OnDrop.Invoke(transform().position());
    }
}

void PeaMovement::MoveToPosition(Vector3 target, float speed, std::function<void()> onFinish) {
    _tweenTargetPosition = target;
    _tweenSpeed = speed;
    // Actions still waiting from an earlier move are kept and run when this one ends.
    if (onFinish) _onMoveFinish.push_back(std::move(onFinish));
    _tweenStartPosition = transform().position();
    // The floor avoids a division by zero when the pea is already there. At speed 30, a distance
    // of 6 takes 0.2 seconds.
    _tweenDistanceFactor = std::max(0.1f, Vector3::Distance(_tweenStartPosition, target));
    _tween = 0;
    _tweening = true;
}

void PeaMovement::StopTween() {
    _tweening = false;
    _tween = 0;
    _onMoveFinish.clear();
}

void PeaMovement::UpdateTween() {
    if (!_tweening) return;
    _tween = std::min(1.0f, _tween + Time::deltaTime() * _tweenSpeed / _tweenDistanceFactor);
    transform().SetPosition(_tweenStartPosition +
                            (_tweenTargetPosition - _tweenStartPosition) * EaseInOutQuad(_tween));
    if (_tween < 1) return;
    _tweening = false;
    // Moved out first, so an action can start a new move or add actions without disturbing this
    // loop.
    auto actions = std::move(_onMoveFinish);
    _onMoveFinish.clear();
    for (auto& action : actions)
        action();
}

} // namespace Quillane
