/*
 * Runs the docking as one sequence: the fruit is awaited to its end, the star row is only started,
 * the icon is bumped and flown, and the burrow shrinks last. Links are tested again after the
 * waits, because their objects can go while the task is suspended.
 */
#include "rewards/ItemsDocker.h"

#include "games/framework/SquashBump.h"
#include "platform/core/GameObject.h"
#include "rewards/DownIcon.h"
#include "rewards/FruitsDocker.h"
#include "rewards/RewardsItemsContainer.h"
#include "rewards/RewardsStars.h"
#include "ui/PositionAndScaleTween.h"

namespace Quillane {

Task ItemsDocker::Dock() {
    co_await WaitEndOfFrame{};
    co_await WaitSeconds{configuration.dockThingsDelay1};
    if (FruitsDocker* fruit = fruitsDocker.get()) co_await fruit->Dock();
    if (!items) co_return;
    // Not awaited, so the next pause runs while the row is still flying.
    if (RewardsStars* stars = items->stars.get())
        if (PositionAndScaleTween* row = stars->starsContainer.get())
            row->StartTweenToTarget(starsDockedPosition);
    co_await WaitSeconds{configuration.dockThingsDelay2};
    const Ref<DownIcon> icon = items ? items->downIcon : Ref<DownIcon>{};
    if (icon && icon->downObject) icon->downObject->Bump();
    co_await WaitSeconds{configuration.dockThingsDelay3};
    if (icon && icon->downObjectPositionTween) {
        const Ref<PositionAndScaleTween> tween = icon->downObjectPositionTween;
        tween->StartTweenToTarget(unlockedGiftDockedPosition);
        // A hidden icon, as DownIcon::Reset leaves it, is not waited for.
        if (tween->isActiveAndEnabled())
            co_await WaitWhile{[&tween] { return tween && tween->isTweening(); }};
    }
    if (!items) co_return;
    if (PositionAndScaleTween* burrow = items->m_terrier.get()) {
        // Keeps its x and y and goes to scale 0, so the burrow shrinks on the spot.
        const Vector3 position = burrow->transform().localPosition();
        burrow->StartTweenToTarget({{position.x, position.y, 0}, 0});
    }
}

} // namespace Quillane
