/*
 * Moves the menu's mark to a cell and remembers it, so the next call can undo it.
 */
#include "burrow/SelectedOffSet.h"

#include "burrow/MenuCellView.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"

namespace Quillane {

void SelectedOffSet::Select(MenuCellView& cell) {
    // Undone before the new mark is set, so selecting the same cell twice leaves it marked.
    if (MenuCellView* previous = selected.get()) {
        if (previous->image) previous->image->SetColor(Color::White);
        if (previous->button) previous->button->SetInteractable(true);
    }
    if (cell.image) cell.image->SetColor(SelectedColor);
    if (cell.button) cell.button->SetInteractable(false);
    selected = cell;
}

} // namespace Quillane
