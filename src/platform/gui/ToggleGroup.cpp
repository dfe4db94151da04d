/*
 * Keeps a list of registered toggles and turns the others off when one reports that it is on.
 * Entries can become null, so methods that change the list drop those, and the const queries skip
 * them.
 */
#include "platform/gui/ToggleGroup.h"

#include "platform/gui/Toggle.h"

#include <algorithm>

namespace Quillane {

void ToggleGroup::Prune() {
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    Prune();
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto& t : _toggles)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = _allowSwitchOff;
    // Toggle::Set would otherwise turn the last toggle straight back on in a group that must keep
    // one on.
    _allowSwitchOff = true;
    Prune();
    // Listeners run by Set may register or unregister toggles, so the loop walks a copy.
    auto toggles = _toggles;
    for (auto& t : toggles)
        if (t) t->Set(false, notify);
    _allowSwitchOff = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    Prune();
    auto toggles = _toggles;
    for (auto& t : toggles)
        if (t && t.get() != &toggle && t->isOn()) {
            // Written directly, not through Set, so the group is not asked again for each toggle.
            t->_isOn = false;
            t->ShowGraphic(false);
            if (notify) t->onValueChanged.Invoke(false);
        }
}

} // namespace Quillane
