#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/EventHandlers.h"

#include <cstdint>
#include <vector>

namespace Quillane {

class Graphic;

// The colours a selectable's target graphic takes in each state (multiplied by colorMultiplier),
// faded over fadeDuration seconds.
struct ColorBlock {
    Color normalColor = Color::White;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

// Base of the controls the pointer and the keyboard work: tracks hover, press and selection, shows
// the state through its target graphic's tint, and knows whether it can be used now (interactable
// itself and in every canvas group above). The ones alive are kept in creation order for Tab.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable();

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    Graphic* targetGraphic() const { return _targetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // Gives it the keyboard through the event system.
    void Select();

    // Enabled, active and interactable ones, in creation order.
    static std::vector<Selectable*> AllSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool isPointerDown() const { return _pointerDown; }
    bool isPointerInside() const { return _pointerInside; }
    bool hasSelection() const { return _hasSelection; }
    void RefreshState(bool instant = false);

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _hasSelection = false;
    bool _lastInteractable = true;
    SelectionState _shown = SelectionState::Normal;
    std::uint64_t _creation; // Tab order: hiding and showing a panel keeps its place
};

} // namespace Quillane
