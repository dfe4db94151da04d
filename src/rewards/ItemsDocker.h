#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "rewards/ItemsDockerConfiguration.h"
#include "ui/PositionAndScaleData.h"

namespace Quillane {

class FruitsDocker;
class RewardsItemsContainer;
class RewardsStars;
class RewardViewManager;

// The items fly to their places over the hub: the fruit, then the star row, then the piece's icon to
// the burrow, whose icon then shrinks away. A task of its own, so later state changes leave it be.
class ItemsDocker : public Component {
public:
    Ref<FruitsDocker> fruitsDocker;
    PositionAndScaleData starsDockedPosition;
    PositionAndScaleData unlockedGiftDockedPosition;
    ItemsDockerConfiguration configuration;
    Ref<RewardViewManager> manager;
    Ref<RewardsItemsContainer> items;

    TaskHandle StartDocking() { return StartTask(Dock()); }

private:
    Task Dock();
};

} // namespace Quillane
