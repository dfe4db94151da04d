/*
 * Turns pointer, selection and enabling events into one state and fades the target graphic to that
 * state's colour. The event handlers set or clear flags and then call RefreshState, which works
 * the state out afresh from those flags; _shown merely remembers the last result. Update compares
 * against _shown to catch changes that arrive without an event. A registry shared by the instances
 * holds the enabled ones, which join in OnEnable and leave in OnDisable.
 */
#include "platform/gui/Selectable.h"

#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Graphic.h"

#include <algorithm>

namespace Quillane {

namespace {

// Ordered by enabling, not by creation, because OnEnable appends; AllSelectables therefore sorts
// its own result.
std::vector<Ref<Selectable>>& Registry() {
    static std::vector<Ref<Selectable>> registry;
    return registry;
}

std::uint64_t createdCount = 0;

} // namespace

void Selectable::OnEnable() {
    Registry().push_back(Ref<Selectable>(*this));
    RefreshState(true);
}

void Selectable::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<Selectable>& r) { return !r || r.get() == this; });
    _pointerDown = _pointerInside = false;
    // The event system is cleared only while it still points here, so a selection already moved to
    // another object survives. The flag is reset afterwards in any case, even when there is no
    // event system.
    if (_hasSelection)
        if (auto* events = EventSystem::current();
            events && events->currentSelectedGameObject() == &gameObject())
            events->SetSelectedGameObject(nullptr);
    _hasSelection = false;
}

Selectable::Selectable() : _creation(++createdCount) {
}

std::vector<Selectable*> Selectable::AllSelectables() {
    std::erase_if(Registry(), [](const Ref<Selectable>& r) { return !r; });
    std::vector<Selectable*> found;
    for (auto& r : Registry())
        if (r->isActiveAndEnabled() && r->IsInteractable()) found.push_back(r.get());
    std::sort(found.begin(), found.end(),
              [](Selectable* a, Selectable* b) { return a->_creation < b->_creation; });
    return found;
}

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    if (!value && _hasSelection)
        if (auto* events = EventSystem::current();
            events && events->currentSelectedGameObject() == &gameObject())
            events->SetSelectedGameObject(nullptr);
    RefreshState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    RefreshState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    RefreshState(true);
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(gameObject());
}

// The first match wins: a control both hovered and selected reports Selected, and a held one stays
// Pressed until the release, even if the pointer has left it.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant) {
    // Stored before the early return, so that Update doesn't see a difference on every call when
    // there is no graphic.
    _shown = currentSelectionState();
    // Without a target of its own it shows its state on its object's graphic (added before or after it).
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
    auto* graphic = _targetGraphic.get();
    if (!graphic) return;
    Color color;
    switch (_shown) {
    case SelectionState::Normal:
        color = _colors.normalColor;
        break;
    case SelectionState::Highlighted:
        color = _colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        color = _colors.pressedColor;
        break;
    case SelectionState::Selected:
        color = _colors.selectedColor;
        break;
    case SelectionState::Disabled:
        color = _colors.disabledColor;
        break;
    }
    // Alpha is scaled too: the default disabled alpha of 0.5 with a multiplier of 1.5 gives 0.75.
    float m = _colors.colorMultiplier;
    graphic->CrossFadeColor({color.r * m, color.g * m, color.b * m, color.a * m},
                            instant ? 0 : _colors.fadeDuration);
}

// A canvas group above may change; the shown state follows.
void Selectable::Update() {
    bool interactable = IsInteractable();
    if (interactable != _lastInteractable || currentSelectionState() != _shown) {
        _lastInteractable = interactable;
        RefreshState();
    }
}

void Selectable::Select() {
    if (auto* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pointerDown = true;
    Select();
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not gated by IsInteractable as the press is: a control switched off while held must still
    // lose the flag, or it would show Pressed once switched on again.
    _pointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    RefreshState();
}

void Selectable::OnSelect() {
    _hasSelection = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    _hasSelection = false;
    RefreshState();
}

} // namespace Quillane
