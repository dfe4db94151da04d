#pragma once

#include "backend/InventoryItemTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <memory>

namespace Quillane {

class HubAvatar;
class HubFrontCanvas;
class HubQuestButton;
class HubRewardShower;
class Profile;

// The hub's logic behind its buttons: the quest, feeding and tickling the avatar, the visit's
// analytics (its start, and its length when the child leaves) and the errors of the next level.
class HubBackCanvas : public Component {
public:
    static constexpr const char* PLAY_QUEST_EVENT = "hub.play.quest";

    Ref<HubRewardShower> rewardShower;
    Ref<GameObject> buttons;      // holds buttonsQuest
    Ref<GameObject> buttonsQuest; // holds questButton
    Ref<HubQuestButton> questButton;
    float timer = 0; // seconds in the hub
    std::shared_ptr<Profile> currentProfile;
    Ref<HubAvatar> avatar;
    Ref<HubFrontCanvas> frontCanvas;

    // The scene's back canvas, found on first use.
    static HubBackCanvas* Singleton();

    // The play control: a quest, or for a guest the learning steps.
    void Play();
    void PlayQuest();
    void EatRandomItem();
    void Eat(EConsumableType item);
    void Tickle();
    // The child whose fruit the avatar eats: none without a child of an account (a guest's fruit is
    // nobody's on the backend), and then the avatar eats an apple for free.
    static std::shared_ptr<Profile> FeedingChild();
    // Whether the quest button shows: always for a guest, else for a child of an open account session.
    static bool QuestButtonShown();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateQuestButton();

    Subscription _nextLevelError = 0;
    static inline Ref<HubBackCanvas> _singleton;
};

} // namespace Quillane
