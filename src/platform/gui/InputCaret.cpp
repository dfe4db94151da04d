#include "platform/gui/InputCaret.h"

#include "platform/gui/GuiPainter.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

#include <algorithm>

namespace Quillane {

void InputCaret::Draw(GuiPainter& painter) {
    auto* owner = _owner.get();
    if (!owner || !owner->caretVisible()) return;
    auto* label = owner->textComponent();
    if (!label) return;
    float x = label->CaretX(owner->caretPosition());
    Rect r = rectTransform().rect();
    float height = std::min(label->fontSizeUsed() * 1.2f, r.height);
    // Where the label's one line sits: at the top, the middle or the bottom of the box.
    float bottom = r.yMin() + (r.height - height) * (1 - AnchorRow(label->alignment()));
    painter.DrawRect(rectTransform(), {x - _width / 2, bottom, _width, height}, nullptr, {0, 0, 1, 1},
                     owner->caretColor() * tint());
}

} // namespace Quillane
