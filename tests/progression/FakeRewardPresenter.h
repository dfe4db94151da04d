#pragma once

#include "progression/IRewardPresenter.h"

#include <vector>

namespace Quillane {

// Counts what the ends of levels and sequences hand on: the rewards shown or only applied, and the
// avatar's cheers towards the hub or the next level.
class FakeRewardPresenter final : public IRewardPresenter {
public:
    std::vector<ILevelSessionBackend::Rewards> shown;
    std::vector<ILevelSessionBackend::Rewards> applied;
    int avatarTransitions = 0;
    int nextLevelTransitions = 0;

    void ShowRewards(const ILevelSessionBackend::Rewards& rewards) override { shown.push_back(rewards); }
    void ApplyRewards(const ILevelSessionBackend::Rewards& rewards) override { applied.push_back(rewards); }
    void ShowAvatarTransition() override { ++avatarTransitions; }
    void ShowAvatarTransitionToNextLevel() override { ++nextLevelTransitions; }
    int ends() const { return static_cast<int>(shown.size()) + avatarTransitions; }
};

} // namespace Quillane
