/*
 * Schedules the first-visit gift and records it once the overlay has been asked to show it.
 */
#include "hub/HubRewardShower.h"

#include "platform/io/SettingsStore.h"
#include "rewards/RewardViewManager.h"

namespace Quillane {

void HubRewardShower::CheckReward() {
    if (!isActiveAndEnabled() || SettingsStore::Main().GetInt(INITIAL_REWARD_GIVEN_KEY, 0) != 0) return;
    _wait = Invoke(rewardsDelay, [this] { ShowReward(); });
}

void HubRewardShower::ShowReward() {
    RewardViewManager* overlay = RewardViewManager::Current();
    // Without an overlay the key stays unset, so a later CheckReward can try again.
    if (!overlay) return;
    overlay->StartRewardsTransition({}, {}, {SkinTuple{skinSetType, skinItemTarget}});
    SettingsStore::Main().SetInt(INITIAL_REWARD_GIVEN_KEY, 1);
}

} // namespace Quillane
