/*
 * Switches a menu cell between a tappable picture and a blank, dead state, using whichever of its
 * image, button and canvas group are set.
 */
#include "burrow/MenuCellView.h"

#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"

namespace Quillane {

void MenuCellView::AssignButton(std::optional<Texture> picture, std::function<void()> action) {
    if (canvasGroup) canvasGroup->SetAlpha(1);
    if (image) {
        image->SetEnabled(true);
        if (picture) image->SetSprite(*picture);
    }
    if (!button) return;
    // The former action is dropped first, so a cell assigned again at each refresh runs just the
    // newest one.
    button->onClick.Unsubscribe(_click);
    _click = button->onClick.Subscribe(std::move(action));
    button->SetInteractable(true);
}

void MenuCellView::ClearButtonView() {
    if (image) {
        image->SetSprite(Texture{});
        image->SetEnabled(false);
    }
    if (!button) return;
    button->onClick.Unsubscribe(_click);
    _click = 0;
    button->SetInteractable(false);
}

} // namespace Quillane
