#pragma once

#include "progression/IRewardPresenter.h"

namespace Quillane {

// The ends of levels and sequences as the child sees them: the rewards go into the current child's
// inventory, then the reward overlay shows what they brought (or the avatar cheers when they brought
// nothing) and goes on to the hub or the next level.
class RewardScreenPresenter final : public IRewardPresenter {
public:
    void ShowRewards(const ILevelSessionBackend::Rewards& rewards) override;
    void ApplyRewards(const ILevelSessionBackend::Rewards& rewards) override;
    void ShowAvatarTransition() override;
    void ShowAvatarTransitionToNextLevel() override;
};

} // namespace Quillane
