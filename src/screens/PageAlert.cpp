/*
 * Shows a message panel and runs an optional callback when it is closed. Showing again replaces a
 * pending callback without running it.
 */
#include "screens/PageAlert.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"

namespace Quillane {

void PageAlert::Show(const std::string& message, const std::string& buttonCaption, Color color,
                     std::function<void()> onClose) {
    if (text) {
        text->SetText(message);
        text->SetColor(color);
    }
    if (caption) caption->SetText(buttonCaption);
    _onClose = std::move(onClose);
    if (panel) panel->SetActive(true);
}

void PageAlert::Close() {
    if (!IsShown()) return;
    panel->SetActive(false);
    // The member is emptied before the call, so a callback that calls Show can leave a new one in
    // place.
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}

bool PageAlert::IsShown() const {
    return panel && panel->activeSelf();
}

} // namespace Quillane
