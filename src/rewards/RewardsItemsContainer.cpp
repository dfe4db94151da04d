/*
 * Prepares the overlay's items before a presentation and switches their common root on or off.
 */
#include "rewards/RewardsItemsContainer.h"

#include "platform/core/GameObject.h"
#include "rewards/DownIcon.h"
#include "rewards/RewardGiftView.h"
#include "ui/PositionAndScaleTween.h"

namespace Quillane {

void RewardsItemsContainer::Init() {
    if (RewardGiftView* view = gift.get()) view->downIcon = downIcon;
    // Keeps the burrow's x and y but starts it at scale 0, so that RewardsManagerDisplayer can
    // later grow it to 1 in place.
    if (PositionAndScaleTween* burrow = m_terrier.get()) {
        const Vector3 position = burrow->transform().localPosition();
        burrow->TeleportToTarget({{position.x, position.y, 0}, 0});
    }
}

void RewardsItemsContainer::Show(bool shown) {
    if (GameObject* root = container.get()) root->SetActive(shown);
}

} // namespace Quillane
