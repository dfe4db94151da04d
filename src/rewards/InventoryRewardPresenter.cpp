/*
 * Ends a level by putting the granted rewards into the current profile's inventory and then
 * loading the hub scene. The inventory is updated before the load is asked for, so the hub can
 * read the new items from it.
 */
#include "rewards/InventoryRewardPresenter.h"

#include "app/SceneLabel.h"
#include "app/SceneLoader.h"
#include "backend/Account.h"
#include "backend/Profile.h"
#include "platform/core/Log.h"
#include "rewards/RewardsHelper.h"

namespace Quillane {

void InventoryRewardPresenter::ShowRewards(const ILevelSessionBackend::Rewards& rewards) {
    // With no current profile the rewards are only counted in a warning, and the hub still opens.
    if (const std::shared_ptr<Profile>& profile = Account::Singleton().CurrentProfile()) {
        const UnlockedRewards unlocked =
            RewardsHelper::ApplyRewardTypesBehaviour(rewards, profile->Inventory());
        Log::Info("Rewards for profile {}: {} kinds of item, {} collectables, {} costume pieces", profile->ID,
                  unlocked.consumables.size(), unlocked.collectables.size(), unlocked.customizations.size());
    } else {
        Log::Warning("Rewards: no current profile, {} rewards not applied", rewards.size());
    }
    ShowAvatarTransition();
}

void InventoryRewardPresenter::ShowAvatarTransition() {
    SceneLoader::LoadScene(SceneLabel::Skate, true);
}

} // namespace Quillane
