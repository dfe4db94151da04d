/*
 * Runs the entry steps of each display state and signals when the state is in place. Enter picks
 * the coroutine; each one first puts the shared parts (items, avatar, gift, backdrop) into a known
 * condition, since any state may have come before. The full-screen states then await the avatar's
 * intro or the displayer, and docking waits for the docker. Parts that are not set are skipped, so
 * completion is still reported without them.
 */
#include "rewards/RewardsManagerStates.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "rewards/ItemsDocker.h"
#include "rewards/RewardAvatarView.h"
#include "rewards/RewardGiftView.h"
#include "rewards/RewardViewManager.h"
#include "rewards/RewardsBackgroundFader.h"
#include "rewards/RewardsFruits.h"
#include "rewards/RewardsItemsContainer.h"
#include "rewards/RewardsManagerDisplayer.h"
#include "rewards/RewardsStars.h"
#include "ui/PositionAndScaleTween.h"

namespace Quillane {

Task RewardsManagerStates::Enter(ERewardDisplayState state, bool instant, std::function<void()> completed) {
    switch (state) {
    case ERewardDisplayState::Hidden:
        return EnterHidden(std::move(completed));
    case ERewardDisplayState::FullScreenAvatar:
        return EnterFullScreenAvatar(std::move(completed));
    case ERewardDisplayState::FullScreenItems:
        return EnterFullScreenItems(instant, std::move(completed));
    case ERewardDisplayState::DockedStars:
        return EnterDockedStars(instant, std::move(completed));
    }
    // A value outside the enum is treated as hidden.
    return EnterHidden(std::move(completed));
}

void RewardsManagerStates::SetAvatarShown(bool shown) {
    if (RewardAvatarView* view = avatar.get()) view->gameObject().SetActive(shown);
}

void RewardsManagerStates::StopGift() {
    if (items && items->gift) items->gift->StopAllAnimations();
}

void RewardsManagerStates::InitRows() {
    if (!items) return;
    if (RewardsStars* stars = items->stars.get()) stars->Init();
    if (RewardsFruits* fruits = items->fruits.get()) fruits->Init();
}

Task RewardsManagerStates::EnterHidden(std::function<void()> completed) {
    if (items) items->Show(false);
    SetAvatarShown(false);
    StopGift();
    if (background) background->SetAlpha(0);
    completed();
    // Nothing is awaited here; this makes the function a coroutine, so it can return a Task like
    // the others.
    co_return;
}

// The completion is taken by value so that it lives in the coroutine's frame across the intro.
Task RewardsManagerStates::EnterFullScreenAvatar(std::function<void()> completed) {
    StopGift();
    if (items) items->Show(false);
    if (background) background->FadeIn();
    SetAvatarShown(true);
    if (RewardAvatarView* view = avatar.get()) co_await view->Intro();
    completed();
}

Task RewardsManagerStates::EnterFullScreenItems(bool instant, std::function<void()> completed) {
    Log::Info("GoToFullScreenStarsState {}", instant ? "True" : "False");
    // The main parts and the fruit container are switched on before the rows are set up and shown.
    if (manager) manager->ShowMainParts(true);
    if (items && items->fruits && items->fruits->fruitsContainer)
        items->fruits->fruitsContainer->SetActive(true);
    SetAvatarShown(false);
    StopGift();
    // Must precede the displayer, which starts from the currentStar and fruit slots set here.
    InitRows();
    if (items && items->gift) items->gift->Reset();
    // Not awaited: the fade runs alongside the displayer's first pauses.
    if (background) background->Fade(0.0f, 1.0f, fullScreenFadeDuration);
    // Takes only the position from the placement; the row starts at scale 0 whatever scale the
    // placement holds.
    if (items && items->stars && items->stars->starsContainer)
        items->stars->starsContainer->TeleportToTarget({starsCenterPosition.position, 0});
    // The completion waits for the whole sequence; in a rewards transition it is what loads the
    // hub and docks the items.
    if (displayer) co_await displayer->DisplayFullScreen();
    completed();
}

Task RewardsManagerStates::EnterDockedStars(bool instant, std::function<void()> completed) {
    // Jumps to the end result without the docker. The rows are set up here because no full-screen
    // presentation need have come before.
    if (instant) {
        InitRows();
        if (background) background->SetAlpha(0);
        if (items && items->stars && items->stars->starsContainer)
            items->stars->starsContainer->TeleportToTarget(starsDockedPosition);
        completed();
        co_return;
    }
    if (ItemsDocker* itemsDocker = docker.get()) {
        const TaskHandle docking = itemsDocker->StartDocking();
        // Docking is a separate task, so it is polled until it ends; the handle lives in this
        // coroutine's frame, which keeps the captured reference valid.
        co_await WaitWhile{[&docking] { return docking.IsRunning(); }};
    }
    // Reported before the backdrop starts to fade, so the caller does not wait for the fade.
    completed();
    if (background) background->FadeOut();
}

} // namespace Quillane
