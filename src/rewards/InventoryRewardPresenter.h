#pragma once

#include "progression/IRewardPresenter.h"

namespace Quillane {

// The end of a level played alone until the reward screen exists: the granted rewards go into the
// current child's inventory (the hub and the burrow show them from there), then the hub opens.
class InventoryRewardPresenter final : public IRewardPresenter {
public:
    void ShowRewards(const ILevelSessionBackend::Rewards& rewards) override;
    void ShowAvatarTransition() override;
};

} // namespace Quillane
