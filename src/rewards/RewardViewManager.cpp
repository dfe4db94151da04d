/*
 * Owns the overlay's life: getting it loaded, queuing requests made before it exists, and passing
 * calls on to the components that do the work. WhenReady either runs an action directly or queues
 * it and starts the load; Start then runs the queue in the order it was filled. Scene loads move
 * the display between hidden and docked stars, but only from those two resting states.
 */
#include "rewards/RewardViewManager.h"

#include "app/SceneLabel.h"
#include "backend/Account.h"
#include "backend/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "rewards/RewardAvatarView.h"
#include "rewards/RewardsBackgroundFader.h"
#include "rewards/RewardsCamera.h"
#include "rewards/RewardsFruits.h"
#include "rewards/RewardsItemsContainer.h"
#include "rewards/RewardsManagerAvatarTransition.h"
#include "rewards/RewardsManagerRewardsTransition.h"
#include "rewards/RewardsManagerStateChanger.h"
#include "rewards/RewardsStars.h"
#include "rewards/ScreenCapturer.h"

namespace Quillane {

std::vector<std::function<void(RewardViewManager&)>>& RewardViewManager::Pending() {
    // Static, since requests arrive while there is no instance to hold them.
    static std::vector<std::function<void(RewardViewManager&)>> pending;
    return pending;
}

void RewardViewManager::WhenReady(std::function<void(RewardViewManager&)> action) {
    if (RewardViewManager* overlay = Current()) {
        action(*overlay);
        return;
    }
    // Read before the push, as a non-empty queue is the only sign that a load is under way. The
    // first request finds it empty and starts the load; a second one before Start finds one entry
    // and just joins it, so the scene is not loaded twice.
    const bool loading = !Pending().empty();
    Pending().push_back(std::move(action));
    if (!loading) SceneManager::LoadScene(SceneLabel::LevelEnd, LoadSceneMode::Additive);
}

void RewardViewManager::AwakeInstance() {
    if (itemsContainer && itemsContainer->fruits) itemsContainer->fruits->RecordStartScale();
    ChangeState(ERewardDisplayState::Hidden, true);
    ShowMainParts(false);
    _sceneLoaded = SceneManager::sceneLoaded().Subscribe(
        [this](Scene& scene, LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    if (itemsContainer) itemsContainer->Init();
}

void RewardViewManager::Start() {
    // An instance that is not the registered one leaves the queue for the one that is.
    if (!IsRegisteredInstance()) return;
    // What was asked before the overlay existed, now that every part of it has woken.
    auto pending = std::move(Pending());
    // Emptied before the actions run, so the queue no longer signals a load in progress, and the
    // loop walks a local list that no action can resize.
    Pending().clear();
    for (auto& action : pending)
        action(*this);
}

void RewardViewManager::OnDestroy() {
    // The handler captured `this`, so it must be gone before the object is.
    SceneManager::sceneLoaded().Unsubscribe(_sceneLoaded);
}

void RewardViewManager::ShowMainParts(bool shown) {
    if (itemsContainer) itemsContainer->Show(shown);
    if (backgroundFader) backgroundFader->gameObject().SetActive(shown);
    if (rewardsCamera) rewardsCamera->gameObject().SetActive(shown);
}

void RewardViewManager::ChangeState(ERewardDisplayState state, bool instant,
                                    std::function<void()> onComplete) {
    // Without a state changer nothing happens and onComplete is not called. The state is not
    // stored here either; that goes through SetCurrentState.
    if (stateChanger) stateChanger->ChangeState(state, instant, std::move(onComplete));
}

void RewardViewManager::StartAvatarTransitions(std::optional<std::string> nextScene) {
    if (avatarTransitionSetter) avatarTransitionSetter->StartAvatarTransitions(std::move(nextScene));
}

void RewardViewManager::StartRewardsTransition(const std::map<ECollectableType, std::uint32_t>& collectables,
                                               const std::map<EConsumableType, std::uint32_t>& consumables,
                                               const std::vector<SkinTuple>& customizations) {
    // The final `true` is what sets this path apart from RewardScreenPresenter, which calls the
    // component directly with `false`.
    if (rewardsTransition)
        rewardsTransition->StartRewardsTransition(collectables, consumables, customizations, true);
}

void RewardViewManager::CaptureScreen() {
    if (screenCapturer) screenCapturer->CaptureScreen();
}

void RewardViewManager::OnSceneLoaded(Scene& scene, LoadSceneMode) {
    // In any other state a presentation is in progress, and the hub loading beneath it must not
    // cut it short.
    if (scene.name() == SceneLabel::Skate && _currentState == ERewardDisplayState::Hidden) {
        // The hub shows the child's stars docked, as many lit as the inventory counts round the row.
        RewardsStars* stars = itemsContainer ? itemsContainer->stars.get() : nullptr;
        if (stars) {
            // Cleared first, so that without a profile no star from an earlier child stays lit.
            stars->unlockedStars = 0;
            if (const auto& profile = Account::Singleton().CurrentProfile()) {
                const auto& counts = profile->Inventory().Collectables();
                const auto star = counts.find(ECollectableType::Star);
                // A child with no star entry yet counts as having 0.
                stars->unlockedStars = stars->PositionInRow(star == counts.end() ? 0 : star->second);
            }
        }
        ChangeState(ERewardDisplayState::DockedStars, true);
    } else if (scene.name() != SceneLabel::Skate && _currentState == ERewardDisplayState::DockedStars) {
        // Only docked stars are put away when another scene loads; the remaining states are left
        // to run on.
        ChangeState(ERewardDisplayState::Hidden, true);
    }
}

} // namespace Quillane
