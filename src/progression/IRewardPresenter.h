#pragma once

#include "progression/ILevelSessionBackend.h"

namespace Quillane {

// What the end of a level played alone hands its outcome to (Installed<IRewardPresenter>): the
// rewards the backend granted, or the avatar's short cheer when it granted none. None installed: the
// level session goes back to the hub and the rewards are lost.
class IRewardPresenter {
public:
    virtual ~IRewardPresenter() = default;
    virtual void ShowRewards(const ILevelSessionBackend::Rewards& rewards) = 0;
    virtual void ShowAvatarTransition() = 0;
};

} // namespace Quillane
