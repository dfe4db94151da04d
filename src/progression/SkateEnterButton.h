#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "progression/ETarget.h"
#include "progression/IGameData.h"
#include "wire/ELevelType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillane {

class SkateLevelsProgressionLoader;
class Transform;

// The entrance of one house of the hub: tapped once a visit, it opens its type's level menu or a scene,
// starts a timed sequence, or starts the first level of its type the child has not mastered.
class SkateEnterButton : public Component {
public:
    Ref<SkateLevelsProgressionLoader> progressLoader;
    ETarget m_target = ETarget::Scene;
    std::string m_sceneName;
    ELevelType m_levelType = ELevelType::Hangman;
    bool m_locked = false;
    std::vector<std::shared_ptr<IGameData>> gamesData; // the house's levels
    bool isClicked = false;
    // The character must be this close (world units) to one of the clones' houses for them to show.
    float VisibleAtDistance = 3;
    // This entrance and those of the copies of its house, which show, hide and are used together.
    std::vector<Ref<SkateEnterButton>> Clones;
    // The hub's character, whose distance to the houses shows the entrances.
    Ref<Transform> character;
    // The scene's wiring: the house's "visible" flag, whether the entrance takes taps, the house told
    // of its lock, the hub told of the entrance used.
    std::function<void(bool)> showVisible;
    std::function<void(bool)> setTappable;
    std::function<void(bool)> lockHouse;
    std::function<void(const SkateEnterButton&)> entered;

    void Tap();
    // Whether the character stands near the house of this entrance or of one of its clones.
    bool IsNear() const;
    // The first level of the house without a result or with a score that does not master it, else a
    // random one; false when no progress is loaded.
    bool LoadFirstUnfinishedLevel();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnProgressAnswered();
    void StartRandomLevel();

    bool _retrying = false; // the progress was asked again for a tap
    Subscription _answered = 0;
};

} // namespace Quillane
