/*
 * Tells a click from a drag by polling. OnPointerDown only sets _pressed; the first Update that
 * finds the button still held records the start and raises OnStartDrag, later ones move the
 * object, and the release ends in Click or Drop.
 */
#include "ui/DraggableUIButton.h"

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/gui/Selectable.h"

namespace Quillane {

void DraggableUIButton::OnPointerDown(PointerEventData&) {
    if (const Selectable* selectable = button.get(); selectable && !selectable->interactable()) return;
    _pressed = true;
}

Vector3 DraggableUIButton::PointerInParent() const {
    const Vector2 pointer = Input::mousePosition();
    const Vector3 world{pointer.x, pointer.y, 0}; // GUI world units are screen pixels
    const Transform* parent = transform().parent();
    return parent ? parent->WorldToLocal(world) : world;
}

void DraggableUIButton::Update() {
    if (!_pressed) return;
    const bool held = Input::GetMouseButton(0);
    // A held press counts as dragged before it has moved at all, so OnStartDrag also comes before
    // a click that lasted longer than a frame.
    if (!_dragged) {
        if (!held) { // pressed and let go within one frame: a click on the spot
            _pressed = false;
            Click();
            return;
        }
        _dragged = true;
        _startPosition = transform().localPosition();
        // Keeping this distance to the pointer stops the object from jumping under the finger.
        _offset = _startPosition - PointerInParent();
        _startTime = Time::time();
        OnStartDrag.Invoke();
        return;
    }
    if (held) {
        Vector3 position = PointerInParent() + _offset;
        position.z = _startPosition.z;
        transform().SetLocalPosition(position);
        return;
    }
    // Cleared before the events, so their handlers already see dragged() as false.
    _pressed = _dragged = false;
    const float moved = Vector3::Distance(transform().localPosition(), _startPosition);
    // Both limits must hold: 0.2 s with 80 units moved is a drop, and so is 0.3 s without
    // movement.
    if (Time::time() - _startTime <= ClickDuration && moved < ClickDistance) {
        transform().SetLocalPosition(_startPosition);
        Click();
    } else {
        Drop(transform().position());
    }
}

void DraggableUIButton::Click() {
    OnClick.Invoke();
}

void DraggableUIButton::Drop(Vector3 position) {
    OnDrop.Invoke(position);
}

} // namespace Quillane
