#pragma once

#include "backend/SkinTypes.h"
#include "platform/core/Component.h"
#include "platform/core/TaskHandle.h"

#include <string_view>

namespace Quillane {

// The gift of a child's first visit to the hub (once per device): after a while, a costume piece
// shown by the reward overlay. The piece is one of the sets every child has, so nothing is added.
class HubRewardShower : public Component {
public:
    static constexpr std::string_view INITIAL_REWARD_GIVEN_KEY = "Initial Hub Reward Given";

    float rewardsDelay = 15;
    ESkinSetType skinSetType = ESkinSetType::Christmas;
    ESkinItemTarget skinItemTarget = ESkinItemTarget::Head;

    // Starts the wait for the gift unless it was already given.
    void CheckReward();

private:
    void ShowReward();

    TaskHandle _wait;
};

} // namespace Quillane
