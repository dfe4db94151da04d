/*
 * Plays the timed full-screen presentation as a chain of awaited tasks: star row, burrow icon,
 * fruit, then stars and gift. It reads the counts that RewardsStars and RewardsFruits prepared, so
 * their Init must have run first. The star loop moves currentStar towards its target and commits
 * the new total at the end, while _giftShown keeps the gift to one opening however often the row
 * fills. Refs are tested again after waits because their objects may have gone meanwhile.
 */
#include "rewards/RewardsManagerDisplayer.h"

#include "app/ContentPicture.h"
#include "app/ShellUi.h"
#include "avatar/SkinSet.h"
#include "games/framework/SquashBump.h"
#include "platform/core/Log.h"
#include "rewards/RewardGiftView.h"
#include "rewards/RewardsFruits.h"
#include "rewards/RewardsStars.h"
#include "rewards/RewardsUnlockedCustomizations.h"
#include "ui/PositionAndScaleTween.h"

namespace Quillane {

namespace {

// The size the piece's picture is drawn at, in canvas units.
constexpr int PiecePicture = 200;

} // namespace

bool RewardsManagerDisplayer::Forced() const {
    const RewardGiftView* view = gift.get();
    return view && view->forcesGiftDisplay;
}

Task RewardsManagerDisplayer::DisplayFullScreen() {
    Log::Info("DisplayFullScreen");
    // Cleared at the start because the component is reused for later presentations.
    _giftShown = false;
    co_await WaitSeconds{configuration.fullScreenDelay1};
    if (stars && stars->starsSquashBump) stars->starsSquashBump->AppearWithBump(Vector3::one);
    co_await WaitSeconds{configuration.fullScreenDelay2};
    if (PositionAndScaleTween* burrow = burrowIcon.get()) {
        const Vector3 position = burrow->transform().localPosition();
        burrow->StartTweenToTarget({{position.x, position.y, 0}, 1});
    }
    co_await FruitAddTimer();
    if (!stars) co_return;
    // Init left currentStar at LitCount, so without forcing this asks whether any stars were
    // added.
    if (stars->currentStar < stars->addedStars + stars->LitCount() || Forced()) {
        co_await StarsAddTimer();
    } else {
        co_await GiftDisplay();
        co_await WaitSeconds{configuration.fullScreenDelay3};
    }
    // A piece won while the row did not fill up is still shown, after the stars.
    const RewardsUnlockedCustomizations* won = unlockedCustomizations.get();
    // Reached with the gift still closed when stars were added but the row never filled. A forced
    // gift has already had its turn in StarsAddTimer.
    if (!_giftShown && !Forced() && won && !won->unlockedCustomizations.empty()) {
        co_await GiftDisplay();
        co_await WaitSeconds{configuration.fullScreenDelay3};
    }
}

Task RewardsManagerDisplayer::FruitAddTimer() {
    Log::Info("FruitAddTimer");
    const int count = fruits ? fruits->Count() : 0;
    for (int i = 0; i < count; ++i) {
        co_await WaitSeconds{configuration.timeBetweenEachFruit};
        if (fruits) fruits->ShowFruit(i);
    }
}

// Lights one star per turn, or, when forced, goes straight to the gift and leaves the star counts
// alone. With 5 slots, 3 lit and 4 added the target is 7: slots 3 and 4 light, the row clears,
// then slots 0 and 1 light.
Task RewardsManagerDisplayer::StarsAddTimer() {
    while (stars) {
        Log::Info("StarsAddTimer");
        const bool forced = Forced();
        if (!forced) {
            co_await WaitSeconds{configuration.timeBetweenEachStar};
            if (!stars) co_return;
            stars->LightStar(stars->PositionInRow(stars->currentStar));
        }
        // Each time the row fills (not only the first), the gift may open and the row starts again.
        const int slots = stars->SlotCount();
        // The star just lit is number currentStar + 1, so with 5 slots the row is full at
        // currentStar 4, 9 and so on.
        const bool rowFilled = slots > 0 && (stars->currentStar + 1) % slots == 0;
        if (forced || rowFilled) {
            co_await GiftDisplay();
            if (!forced && stars) stars->TurnAllOff();
        }
        if (forced || !stars) co_return;
        stars->currentStar += 1;
        // The target depends on unlockedStars through LitCount, so unlockedStars must not change
        // until the loop is done.
        if (stars->currentStar < stars->addedStars + stars->LitCount()) continue;
        co_await WaitSeconds{configuration.endLoopDelay};
        if (!stars) co_return;
        // Commits the stars as owned and clears the added ones, so the next Init lights the row as
        // it now stands.
        stars->unlockedStars = stars->currentStar;
        stars->addedStars = 0;
        co_return;
    }
}

Task RewardsManagerDisplayer::GiftDisplay() {
    const RewardsUnlockedCustomizations* won = unlockedCustomizations.get();
    const bool any = won && !won->unlockedCustomizations.empty();
    Log::Info("GiftDisplay");
    Log::Info("thereAreUnlockedCustomizations = {}", any ? "True" : "False");
    if (!any || _giftShown) co_return;
    // Set before the lookup, so a piece whose item is not found is not tried again in this
    // presentation.
    _giftShown = true;
    const SkinTuple piece = won->unlockedCustomizations.front();
    const std::shared_ptr<const SkinSet> set =
        skinSetsCollection ? FindSkinSet(skinSetsCollection->Sets(), piece.skinSetType) : nullptr;
    const SkinItem* item = set ? set->GetItem(piece.skinItemTarget) : nullptr;
    RewardGiftView* view = gift.get();
    if (!item || !view) co_return;
    // Scales the picture to the screen: at a density of 2 it is loaded at 400 pixels a side.
    const int size = static_cast<int>(PiecePicture * ShellUi::PixelDensity());
    view->SetPiece(LoadContentPicture(item->menuIcon, size, size));
    view->StartOpening();
    // Holds the sequence while the gift opens: 1.6 + 0.5 = 2.1 seconds with the defaults.
    co_await WaitSeconds{openGiftAnimation + configuration.openGiftDelay};
}

} // namespace Quillane
