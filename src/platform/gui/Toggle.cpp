/*
 * Keeps an on/off state in step with an optional group, a fading graphic and a change event.
 * Clicks and submits go through Flip to Set, which settles the final state with the group before
 * it fades the graphic and raises the event. The toggle joins its group when enabled and leaves it
 * when disabled or destroyed.
 */
#include "platform/gui/Toggle.h"

#include "platform/gui/Graphic.h"
#include "platform/gui/ToggleGroup.h"

namespace Quillane {

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = _group.get()) old->UnregisterToggle(*this);
    _group = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* group = _group.get()) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this, true);
    }
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (auto* group = _group.get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (auto* group = _group.get()) group->UnregisterToggle(*this);
}

void Toggle::Set(bool value, bool notify) {
    bool was = _isOn;
    // Stored before the group is asked, so AnyTogglesOn no longer counts this toggle when it is
    // being turned off.
    _isOn = value;
    auto* group = _group.get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // A group that must keep one on refuses to turn its last one off.
        if (_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic(false);
    // When an on toggle is refused its switch-off, _isOn is back to true and equals was, so no
    // event goes out.
    if (notify && was != _isOn) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic(bool instant) {
    if (auto* graphic = _graphic.get()) graphic->CrossFadeAlpha(_isOn ? 1.f : 0.f, instant ? 0.f : 0.1f);
}

void Toggle::Flip() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    Flip();
}

void Toggle::OnSubmit() {
    Flip();
}

} // namespace Quillane
