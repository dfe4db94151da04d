/*
 * Books rewards into the current profile's inventory and then asks the overlay to present the
 * result. Display requests go through RewardViewManager::WhenReady, so they may run at once or
 * only after the overlay's scene has loaded. What is shown is what applying the rewards returned,
 * not the raw list received.
 */
#include "rewards/RewardScreenPresenter.h"

#include "app/SceneLabel.h"
#include "backend/Account.h"
#include "backend/Profile.h"
#include "platform/core/Log.h"
#include "rewards/RewardViewManager.h"
#include "rewards/RewardsHelper.h"
#include "rewards/RewardsManagerRewardsTransition.h"

#include <string>

namespace Quillane {

namespace {

UnlockedRewards Apply(const ILevelSessionBackend::Rewards& rewards) {
    if (const std::shared_ptr<Profile>& profile = Account::Singleton().CurrentProfile())
        return RewardsHelper::ApplyRewardTypesBehaviour(rewards, profile->Inventory());
    // The empty result makes ShowRewards fall back to the cheering avatar, so the flow goes on
    // without a profile.
    Log::Warning("Rewards: no current profile, {} rewards not applied", rewards.size());
    return {};
}

} // namespace

void RewardScreenPresenter::ShowRewards(const ILevelSessionBackend::Rewards& rewards) {
    const UnlockedRewards unlocked = Apply(rewards);
    if (unlocked.empty()) {
        ShowAvatarTransition();
        return;
    }
    // `unlocked` is captured by copy because the action can run long after this method has
    // returned.
    RewardViewManager::WhenReady([unlocked](RewardViewManager& overlay) {
        if (overlay.rewardsTransition)
            overlay.rewardsTransition->StartRewardsTransition(unlocked.collectables, unlocked.consumables,
                                                              unlocked.customizations, false);
    });
}

void RewardScreenPresenter::ApplyRewards(const ILevelSessionBackend::Rewards& rewards) {
    // Changes the inventory only; the returned unlocks are dropped and no overlay is requested.
    Apply(rewards);
}

void RewardScreenPresenter::ShowAvatarTransition() {
    RewardViewManager::WhenReady(
        [](RewardViewManager& overlay) { overlay.StartAvatarTransitions(std::string(SceneLabel::Skate)); });
}

void RewardScreenPresenter::ShowAvatarTransitionToNextLevel() {
    // No scene name means the overlay continues with the session's next level.
    RewardViewManager::WhenReady(
        [](RewardViewManager& overlay) { overlay.StartAvatarTransitions(std::nullopt); });
}

} // namespace Quillane
