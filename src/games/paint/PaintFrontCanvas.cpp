/*
 * Brings the button states in line with the current tool and ink, toggling just the buttons whose
 * state differs, so repeating a refresh with the same choice moves nothing.
 */
#include "games/paint/PaintFrontCanvas.h"

#include "games/paint/MovePaintTool.h"
#include "games/paint/PaintTool.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

namespace {

void Show(MovePaintTool* button, bool selected) {
    // Toggle flips blindly, so an unchecked call would slide a button already in place.
    if (button && button->isSelected != selected) button->Toggle();
}

} // namespace

void PaintFrontCanvas::Refresh(ETools current, Color chosen, std::span<const Color> palette) {
    if (SpriteRenderer* dot = _colorPicker._colorDot.get()) dot->SetColor(chosen);
    for (const Ref<PaintTool>& tool : {_uIToolsContainer._bigBrush, _uIToolsContainer._littleBrush,
                                       _uIToolsContainer._pencil, _uIToolsContainer._eraser})
        if (tool) Show(tool->_movePaintTool.get(), tool->tool == current);
    // Stops at the shorter list, so extra buttons keep their state.
    for (std::size_t k = 0; k < _colorPicker._colorButtons.size() && k < palette.size(); ++k)
        Show(_colorPicker._colorButtons[k].get(), chosen == palette[k]);
}

} // namespace Quillane
