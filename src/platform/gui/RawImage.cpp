#include "platform/gui/RawImage.h"

#include "platform/gui/GuiPainter.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

void RawImage::Draw(GuiPainter& painter) {
    // Nothing to show without a texture (unlike Image, no plain rectangle).
    if (!_texture) return;
    painter.DrawRect(rectTransform(), rectTransform().rect(), &_texture, _uvRect, drawColor());
}

} // namespace Quillane
