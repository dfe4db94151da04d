#pragma once

#include "progression/IRewardPresenter.h"

#include <vector>

namespace Quillane {

// Counts what the ends of levels hand on: the rewards shown and the avatar's cheers.
class FakeRewardPresenter final : public IRewardPresenter {
public:
    std::vector<ILevelSessionBackend::Rewards> shown;
    int avatarTransitions = 0;

    void ShowRewards(const ILevelSessionBackend::Rewards& rewards) override { shown.push_back(rewards); }
    void ShowAvatarTransition() override { ++avatarTransitions; }
    int ends() const { return static_cast<int>(shown.size()) + avatarTransitions; }
};

} // namespace Quillane
