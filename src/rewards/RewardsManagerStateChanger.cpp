/*
 * Switches the overlay from one display state to another. Listeners are told first, the old
 * state's work is stopped, and only then does the new state's task start, so two states never
 * animate the same parts. RewardsManagerStates does the entering and calls back when the state is
 * in place.
 */
#include "rewards/RewardsManagerStateChanger.h"

#include "rewards/RewardViewManager.h"
#include "rewards/RewardsBackgroundFader.h"
#include "rewards/RewardsCanvas.h"
#include "rewards/RewardsItemsContainer.h"
#include "rewards/RewardsManagerStates.h"
#include "rewards/RewardsStars.h"

namespace Quillane {

void RewardsManagerStateChanger::ChangeState(ERewardDisplayState newState, bool instant,
                                             std::function<void()> onComplete) {
    RewardViewManager* overlay = manager.get();
    RewardsManagerStates* all = states.get();
    if (!overlay || !all) return;
    // Raised before the current state is replaced, so listeners can still read the old one from
    // the overlay.
    overlay->OnStateChangeStarted.Invoke(newState);
    overlay->SetCurrentState(newState);
    // A state stopped before it completes never reports completion, so its caller's onComplete
    // does not run.
    StopAllTasks();
    if (overlay->itemsContainer && overlay->itemsContainer->stars)
        overlay->itemsContainer->stars->StopAnimations();
    if (overlay->backgroundFader) overlay->backgroundFader->Stop();
    overlay->ShowMainParts(newState != ERewardDisplayState::Hidden);
    Ref<RewardsManagerStates> completedBy(*all);
    StartTask(all->Enter(newState, instant, [completedBy, newState, onComplete = std::move(onComplete)] {
        if (!completedBy) return;
        completedBy->OnStateChangeCompleted.Invoke(newState);
        if (onComplete) onComplete();
        // Tested again because the caller's completion may have loaded a scene or destroyed the
        // states.
        if (completedBy && completedBy->rewardsCanvas) completedBy->rewardsCanvas->HideSceneImage();
    }));
}

} // namespace Quillane
