/*
 * Covers a scene change with the cheering avatar. The full-screen avatar state comes first; its
 * completion starts LoadNext, which waits briefly, listens for the next scene and asks for it. The
 * scene's arrival starts Outro, which hides the overlay once the avatar has left.
 */
#include "rewards/RewardsManagerAvatarTransition.h"

#include "platform/core/SceneManager.h"
#include "progression/LevelSession.h"
#include "rewards/RewardAvatarView.h"
#include "rewards/RewardViewManager.h"
#include "rewards/RewardsManagerStateChanger.h"

namespace Quillane {

void RewardsManagerAvatarTransition::StartAvatarTransitions(std::optional<std::string> nextScene) {
    if (!stateChanger) return;
    // The completion runs later, so it holds a Ref it can test rather than a bare this.
    Ref<RewardsManagerAvatarTransition> self(*this);
    stateChanger->ChangeState(ERewardDisplayState::FullScreenAvatar, false, [self, nextScene] {
        if (self) self->StartTask(self->LoadNext(nextScene));
    });
}

Task RewardsManagerAvatarTransition::LoadNext(std::optional<std::string> nextScene) {
    co_await WaitSeconds{avatarTransitionDelay1};
    // Drops a listener left by an earlier transition, so that one scene load cannot start two
    // outros.
    SceneManager::sceneLoaded().Unsubscribe(_nextSceneLoaded);
    // Subscribed before the load is requested, so the event cannot be missed; it removes itself on
    // the first scene.
    _nextSceneLoaded = SceneManager::sceneLoaded().Subscribe([this](Scene&, LoadSceneMode) {
        SceneManager::sceneLoaded().Unsubscribe(_nextSceneLoaded);
        _nextSceneLoaded = 0;
        StartTask(Outro());
    });
    if (nextScene)
        SceneManager::LoadScene(*nextScene);
    else if (LevelSession* session = LevelSession::Instance())
        session->GetNextLevelAndStartSession(false);
}

Task RewardsManagerAvatarTransition::Outro() {
    if (manager && manager->avatarTransition) co_await manager->avatarTransition->Outro();
    if (stateChanger) stateChanger->ChangeState(ERewardDisplayState::Hidden, false);
}

void RewardsManagerAvatarTransition::OnDestroy() {
    // The listener captures this, so it must not outlive the component.
    SceneManager::sceneLoaded().Unsubscribe(_nextSceneLoaded);
}

} // namespace Quillane
