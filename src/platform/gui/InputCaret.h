#pragma once

#include "platform/core/Ref.h"
#include "platform/gui/Graphic.h"

namespace Quillane {

class InputField;

// The caret of an input field, drawn over its label (the input field adds it under the label).
class InputCaret : public Graphic {
public:
    InputCaret() { SetRaycastTarget(false); }
    void SetOwner(InputField& owner) { _owner = owner; }
    float width() const { return _width; }
    void SetWidth(float width) { _width = width; }

    void Draw(GuiPainter& painter) override;

private:
    Ref<InputField> _owner;
    float _width = 2;
};

} // namespace Quillane
