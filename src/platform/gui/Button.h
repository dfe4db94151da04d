#pragma once

#include "platform/core/Event.h"
#include "platform/gui/Selectable.h"

namespace Quillane {

// Raises onClick when pressed and released on it while interactable, or on Enter while selected.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

private:
    void Press();
};

} // namespace Quillane
