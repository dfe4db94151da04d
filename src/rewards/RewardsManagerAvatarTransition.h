#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <optional>
#include <string>

namespace Quillane {

class RewardsManagerStateChanger;
class RewardViewManager;

// The cheering-avatar path: the avatar cheers, then the next scene loads (or the level session's
// next level), and once it has the avatar goes and the overlay hides.
class RewardsManagerAvatarTransition : public Component {
public:
    Ref<RewardViewManager> manager;
    Ref<RewardsManagerStateChanger> stateChanger;
    float avatarTransitionDelay1 = 0.2f;

    void StartAvatarTransitions(std::optional<std::string> nextScene);

protected:
    void OnDestroy() override;

private:
    Task LoadNext(std::optional<std::string> nextScene);
    Task Outro();

    Subscription _nextSceneLoaded = 0;
};

} // namespace Quillane
