/*
 * Keeps the hub's front controls in step with the account. Start hides the action buttons from a
 * guest, CheckEatButtonState matches the feed button and its count to the inventory, and ShowError
 * opens the message box. Hub::Start and the back canvas's Eat request the feed button refresh.
 */
#include "hub/HubFrontCanvas.h"

#include "backend/Account.h"
#include "hub/HubBackCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Selectable.h"
#include "platform/gui/Text.h"

#include <string>

namespace Quillane {

void HubFrontCanvas::Start() {
    if (GameObject* panel = actions.get()) panel->SetActive(!Account::Singleton().GuestMode);
}

void HubFrontCanvas::CheckEatButtonState() {
    const std::shared_ptr<Profile> profile = HubBackCanvas::FeedingChild();
    const int held = profile ? profile->Inventory().GetQuantity() : 0;
    // No profile: enabled, count hidden. A child with 0 items: disabled, "0" shown. A child with
    // 3: enabled, "3" shown.
    if (Selectable* button = eatSelectable.get()) button->SetInteractable(!profile || held > 0);
    if (Text* count = fruitCount.get()) {
        count->SetText(std::to_string(held));
        count->gameObject().SetActive(profile != nullptr);
    }
}

void HubFrontCanvas::ShowError(std::string_view text) {
    if (Text* label = errorText.get()) label->SetText(std::string(text));
    if (GameObject* box = errorContainer.get()) box->SetActive(true);
}

} // namespace Quillane
