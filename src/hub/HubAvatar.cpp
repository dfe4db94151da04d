/*
 * Holds the avatar's reactions in the hub. Eat and Tickle come from the back canvas and set
 * actionIsDone, which the two calls delayed by Start check. OnHelloEnd and OnTickleEnd start the
 * bump of a button, each guarded by its own flag so that it starts once.
 */
#include "hub/HubAvatar.h"

#include "backend/Account.h"
#include "backend/Inventory.h"
#include "games/framework/FatigueManager.h"
#include "games/framework/SquashBump.h"
#include "hub/HubAvatarFeed.h"
#include "hub/HubAvatarHello.h"
#include "hub/HubAvatarHint.h"
#include "hub/HubAvatarTickle.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

void HubAvatar::Start() {
    actionIsDone = false;
    Invoke(helloDelay, [this] { Hello(); });
    Invoke(hintDelay, [this] { Hint(); });
}

bool HubAvatar::IsTired() const {
    const FatigueManager* fatigue = fatigueManager.get();
    // Without a fatigue manager the avatar counts as awake; the back canvas reads this each frame
    // to choose day or night.
    return fatigue && fatigue->IsTired();
}

void HubAvatar::Eat(EConsumableType item) {
    actionIsDone = true;
    if (const HubAvatarFeed* eating = feed.get()) {
        if (SpriteRenderer* picture = eating->itemToEat.get()) {
            const auto sprite = Inventory::GetItemSprite(item);
            // An item without a picture gets a blank sprite, so the previous meal's picture is not
            // shown again. The sprite is set before the trigger so the animation starts with the
            // right item.
            picture->SetSprite(sprite ? *sprite : Sprite{});
            if (Animator* animator = picture->GetComponent<Animator>()) animator->SetTrigger("Eat");
        }
    }
}

void HubAvatar::Tickle() {
    actionIsDone = true;
}

void HubAvatar::Hello() {
    if (actionIsDone || IsTired()) return;
}

void HubAvatar::Hint() {
    if (actionIsDone || IsTired()) return;
}

void HubAvatar::OnHelloEnd() {
    if (tickleHasBump) return;
    tickleHasBump = true;
    if (SquashBump* button = m_tickleButton.get()) button->StartBumpLoop(BumpTimes, BumpDelay);
}

void HubAvatar::OnTickleEnd() {
    if (giveItemHasBump) return;
    const auto& profile = Account::Singleton().CurrentProfile();
    // A child with no items leaves before the flag is set, so a later laugh can still start the
    // bump once something is held. Without a profile the test is skipped and the button bumps.
    if (profile && profile->Inventory().GetQuantity() < 1) return;
    giveItemHasBump = true;
    if (SquashBump* button = m_giveItemButton.get()) button->StartBumpLoop(BumpTimes, BumpDelay);
}

} // namespace Quillane
