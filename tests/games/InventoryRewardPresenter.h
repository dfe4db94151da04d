#pragma once

#include "app/SceneLabel.h"
#include "app/SceneLoader.h"
#include "backend/Account.h"
#include "backend/Profile.h"
#include "progression/IRewardPresenter.h"
#include "rewards/RewardsHelper.h"

namespace Quillane {

// The end of a level as the game goes on from it, without the reward overlay: the granted rewards go
// into the current child's inventory, then the hub opens through the loading screen.
class InventoryRewardPresenter final : public IRewardPresenter {
public:
    void ShowRewards(const ILevelSessionBackend::Rewards& rewards) override {
        ApplyRewards(rewards);
        ShowAvatarTransition();
    }
    void ApplyRewards(const ILevelSessionBackend::Rewards& rewards) override {
        if (const auto& profile = Account::Singleton().CurrentProfile())
            RewardsHelper::ApplyRewardTypesBehaviour(rewards, profile->Inventory());
    }
    void ShowAvatarTransition() override { SceneLoader::LoadScene(SceneLabel::Skate, true); }
    void ShowAvatarTransitionToNextLevel() override { ShowAvatarTransition(); }
};

} // namespace Quillane
