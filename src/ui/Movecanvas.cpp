/*
 * Remembers the canvas's resting position at the start, lifts it once when the field gains focus,
 * and puts it back when editing ends.
 */
#include "ui/Movecanvas.h"

#include "platform/gui/InputField.h"

namespace Quillane {

void Movecanvas::Start() {
    _field = GetComponent<InputField>();
    if (canvasToMove) _restPosition = canvasToMove->localPosition();
    if (_field)
        _endEdit = _field->onEndEdit.Subscribe([this](const std::string&) {
            if (canvasToMove) canvasToMove->SetLocalPosition(_restPosition);
            _moved = false;
        });
}

void Movecanvas::Update() {
    if (_moved || !_field || !canvasToMove || !_field->isFocused()) return;
    // Measured from the resting position, so repeated lifts do not add up.
    Vector3 lifted = _restPosition;
    lifted.y += yModifier;
    canvasToMove->SetLocalPosition(lifted);
    _moved = true;
}

void Movecanvas::OnDestroy() {
    // The handler captures this component and must not outlive it.
    if (auto* field = _field.get()) field->onEndEdit.Unsubscribe(_endEdit);
}

} // namespace Quillane
