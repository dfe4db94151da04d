#pragma once

#include "progression/ILevelSessionBackend.h"

namespace Quillane {

// What the ends of levels and sequences hand their outcome to (Installed<IRewardPresenter>): the
// rewards the backend granted, or the avatar's short cheer when it granted none. None installed: the
// level session goes back to the hub and the rewards are lost.
class IRewardPresenter {
public:
    virtual ~IRewardPresenter() = default;
    // The rewards go into the current child's inventory and are shown, then the hub; the avatar
    // cheers instead when they bring nothing.
    virtual void ShowRewards(const ILevelSessionBackend::Rewards& rewards) = 0;
    // Into the inventory only: nothing is shown (a cancelled sequence, whose scene load is under way).
    virtual void ApplyRewards(const ILevelSessionBackend::Rewards& rewards) = 0;
    // The avatar cheers, then the hub.
    virtual void ShowAvatarTransition() = 0;
    // The avatar cheers, then the level session's next level (inside a sequence).
    virtual void ShowAvatarTransitionToNextLevel() = 0;
};

} // namespace Quillane
