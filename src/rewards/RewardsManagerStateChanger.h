#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "rewards/ERewardDisplayState.h"

#include <functional>

namespace Quillane {

class RewardsManagerStates;
class RewardViewManager;

// Moves the overlay to a display state: whatever the previous state was running stops (its tasks, the
// star row's bumps and move, the backdrop's fade), the overlay shows or hides, and the new state runs;
// once it is in place the states' OnStateChangeCompleted is raised, then the caller's completion, and
// the frozen screen goes.
class RewardsManagerStateChanger : public Component {
public:
    Ref<RewardViewManager> manager;
    Ref<RewardsManagerStates> states;

    void ChangeState(ERewardDisplayState newState, bool instant = false,
                     std::function<void()> onComplete = {});
};

} // namespace Quillane
