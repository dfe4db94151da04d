/*
 * Hands the results of a win to the overlay's parts and starts the full-screen items state. The
 * parts must be filled before the state changes, because entering it initialises the rows from
 * them. When the presentation completes, the hub is loaded unless the gift was forced, and the
 * items dock.
 */
#include "rewards/RewardsManagerRewardsTransition.h"

#include "app/SceneLabel.h"
#include "platform/core/SceneManager.h"
#include "rewards/RewardGiftView.h"
#include "rewards/RewardViewManager.h"
#include "rewards/RewardsAddedConsumables.h"
#include "rewards/RewardsStars.h"
#include "rewards/RewardsUnlockedCustomizations.h"

#include <algorithm>
#include <climits>

namespace Quillane {

void RewardsManagerRewardsTransition::StartRewardsTransition(
    const std::map<ECollectableType, std::uint32_t>& addedCollectables,
    const std::map<EConsumableType, std::uint32_t>& consumables,
    const std::vector<SkinTuple>& addedCustomizations, bool forceGiftDisplay) {
    const auto star = addedCollectables.find(ECollectableType::Star);
    // Written even when no star was won, so that a count from an earlier presentation cannot
    // linger. The cap keeps a large unsigned count from turning negative.
    if (stars)
        stars->addedStars = star == addedCollectables.end()
                                ? 0
                                : static_cast<std::int32_t>(std::min<std::uint32_t>(star->second, INT_MAX));
    if (addedConsumables) addedConsumables->addedConsumables = consumables;
    if (unlockedCustomizations) unlockedCustomizations->unlockedCustomizations = addedCustomizations;
    if (gift) gift->forcesGiftDisplay = forceGiftDisplay;
    RewardViewManager* overlay = manager.get();
    if (!overlay) return;
    Ref<RewardViewManager> self(*overlay);
    // The overlay is held by a Ref and tested after the scene load, since this runs long after the
    // call returns.
    overlay->ChangeState(ERewardDisplayState::FullScreenItems, false, [self, forceGiftDisplay] {
        if (!forceGiftDisplay) SceneManager::LoadScene(SceneLabel::Skate);
        if (self) self->ChangeState(ERewardDisplayState::DockedStars, false);
    });
}

} // namespace Quillane
