#pragma once

#include "backend/InventoryItemTypes.h"
#include "backend/SkinTypes.h"
#include "platform/core/Event.h"
#include "platform/core/LoadSceneMode.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"
#include "rewards/ERewardDisplayState.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quillane {

class RewardAvatarView;
class RewardsBackgroundFader;
class RewardsCamera;
class RewardsItemsContainer;
class RewardsManagerAvatarTransition;
class RewardsManagerRewardsTransition;
class RewardsManagerStateChanger;
class Scene;
class ScreenCapturer;

// The reward overlay between an activity and the hub, one for the process: it lives in the scene
// "Level End", loaded additively once, and is kept across every scene load. Everything goes through
// its display state (ERewardDisplayState).
class RewardViewManager : public SceneSingleton<RewardViewManager> {
public:
    static RewardViewManager* Current() { return Instance(); }
    // Runs `action` on the overlay: at once when it exists, else once "Level End" (loaded now if no
    // load of it is under way) has started.
    static void WhenReady(std::function<void(RewardViewManager&)> action);

    Ref<ScreenCapturer> screenCapturer;
    Ref<RewardsManagerRewardsTransition> rewardsTransition;
    Ref<RewardsManagerStateChanger> stateChanger;
    Ref<RewardsManagerAvatarTransition> avatarTransitionSetter;
    Ref<RewardsCamera> rewardsCamera;
    Ref<RewardsBackgroundFader> backgroundFader;
    Ref<RewardAvatarView> avatarTransition;
    Ref<RewardsItemsContainer> itemsContainer;
    Event<ERewardDisplayState> OnStateChangeStarted;

    ERewardDisplayState currentState() const { return _currentState; }
    void SetCurrentState(ERewardDisplayState state) { _currentState = state; }

    // The avatar cheers alone, then `nextScene` loads, or without one the level session's next level.
    void StartAvatarTransitions(std::optional<std::string> nextScene);
    // What was won, shown in full, with the gift always opened and no scene loaded after (the hub's
    // first-visit gift).
    void StartRewardsTransition(const std::map<ECollectableType, std::uint32_t>& collectables,
                                const std::map<EConsumableType, std::uint32_t>& consumables,
                                const std::vector<SkinTuple>& customizations);
    // Freezes the screen as it is now behind the overlay.
    void CaptureScreen();
    void ChangeState(ERewardDisplayState state, bool instant = false, std::function<void()> onComplete = {});
    // The items' root, the backdrop and the overlay's canvas.
    void ShowMainParts(bool shown);

protected:
    void AwakeInstance() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Scene& scene, LoadSceneMode mode);
    static std::vector<std::function<void(RewardViewManager&)>>& Pending();

    ERewardDisplayState _currentState = ERewardDisplayState::Hidden;
    Subscription _sceneLoaded = 0;
};

} // namespace Quillane
