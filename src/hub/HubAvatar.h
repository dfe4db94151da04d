#pragma once

#include "backend/InventoryItemTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class AudioSource;
class FatigueManager;
class HubAvatarFeed;
class HubAvatarHello;
class HubAvatarHint;
class HubAvatarTickle;
class SquashBump;

// The child's avatar in the hub: it says hello and gives a hint unless the child already did
// something (or it is tired, at night), eats what it is given and laughs when tickled; the first
// hello and the first laugh draw the child's eye to the tickle and the feed buttons.
class HubAvatar : public Component {
public:
    static constexpr int BumpTimes = 5;
    static constexpr float BumpDelay = 1;

    Ref<FatigueManager> fatigueManager;
    Ref<HubAvatarTickle> tickle;
    Ref<HubAvatarFeed> feed;
    Ref<HubAvatarHello> hello;
    Ref<HubAvatarHint> hint;
    Ref<AudioSource> audio;
    Ref<SquashBump> m_tickleButton;
    Ref<SquashBump> m_giveItemButton;
    float helloDelay = 1;
    float hintDelay = 5;
    bool actionIsDone = false;
    bool tickleHasBump = false;
    bool giveItemHasBump = false;

    void Eat(EConsumableType item);
    void Tickle();
    void OnHelloEnd();
    void OnTickleEnd();
    bool IsTired() const;

protected:
    void Start() override;

private:
    void Hello();
    void Hint();
};

} // namespace Quillane
