#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/gui/Selectable.h"

namespace Quillane {

class Graphic;
class ToggleGroup;

// An on/off switch: a click or Enter flips it; its graphic (the check mark) shows when on.
// In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool isOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    // Without raising onValueChanged.
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Graphic* graphic() const { return _graphic.get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const { return _group.get(); }
    void SetGroup(ToggleGroup* group);

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic(bool instant);
    void Flip();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};

} // namespace Quillane
