#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "rewards/ERewardDisplayState.h"
#include "ui/PositionAndScaleData.h"

#include <functional>

namespace Quillane {

class ItemsDocker;
class RewardAvatarView;
class RewardsBackgroundFader;
class RewardsCanvas;
class RewardsItemsContainer;
class RewardsManagerDisplayer;
class RewardViewManager;

// What entering each display state does (hidden, cheering avatar, full-screen items, docked stars),
// each a task run by the state changer that calls its completion once the state is in place.
class RewardsManagerStates : public Component {
public:
    Ref<RewardViewManager> manager;
    Ref<RewardsCanvas> rewardsCanvas;
    Ref<RewardsItemsContainer> items;
    Ref<RewardAvatarView> avatar;
    Ref<RewardsBackgroundFader> background;
    Ref<RewardsManagerDisplayer> displayer;
    Ref<ItemsDocker> docker;
    PositionAndScaleData starsCenterPosition;
    PositionAndScaleData starsDockedPosition;
    float fullScreenFadeDuration = 1.2f;
    Event<ERewardDisplayState> OnStateChangeCompleted;

    Task Enter(ERewardDisplayState state, bool instant, std::function<void()> completed);

private:
    Task EnterHidden(std::function<void()> completed);
    Task EnterFullScreenAvatar(std::function<void()> completed);
    Task EnterFullScreenItems(bool instant, std::function<void()> completed);
    Task EnterDockedStars(bool instant, std::function<void()> completed);
    // The star row and the fruit row as this presentation starts them; the gift stopped.
    void InitRows();
    void SetAvatarShown(bool shown);
    void StopGift();
};

} // namespace Quillane
