/*
 * Keeps the star row in step with the star counts. Init turns the owned total into lit slots and
 * sets currentStar, from which the displayer lights stars one by one, clearing the row with
 * TurnAllOff when it fills. StopAnimations lets a state change cut all this short.
 */
#include "rewards/RewardsStars.h"

#include "games/framework/SquashBump.h"
#include "platform/core/GameObject.h"
#include "rewards/RewardGiftView.h"
#include "rewards/RewardStarView.h"
#include "rewards/RewardsUnlockedCustomizations.h"
#include "ui/PositionAndScaleTween.h"

namespace Quillane {

// With 5 slots, 7 stars give 2 and exactly 5 give 0, so a completed row counts as an empty one.
// The zero test avoids a division by zero.
int RewardsStars::PositionInRow(std::int32_t count) const {
    const int slots = SlotCount();
    return slots == 0 ? count : count % slots;
}

void RewardsStars::Init() {
    if (RewardGiftView* view = gift.get()) {
        const RewardsUnlockedCustomizations* won = unlockedCustomizations.get();
        view->gameObject().SetActive(won && !won->unlockedCustomizations.empty());
    }
    // The pitch is shared by all stars, so it is reset for each presentation.
    RewardStarView::ResetPitch();
    const int lit = LitCount();
    for (int s = 0; s < SlotCount(); ++s)
        if (RewardStarView* star = stars[static_cast<std::size_t>(s)].get()) star->SetOn(s < lit, true);
    // Starts from the lit count, not the full total; it may then run past the slot count, and
    // PositionInRow brings it back into the row.
    currentStar = lit;
}

void RewardsStars::LightStar(int index) {
    // Also covers an empty row, where PositionInRow returns the plain count.
    if (index < 0 || index >= SlotCount()) return;
    if (RewardStarView* star = stars[static_cast<std::size_t>(index)].get()) star->SetOn(true, false);
}

void RewardsStars::TurnAllOff() {
    for (const Ref<RewardStarView>& star : stars)
        if (star) star->SetOn(false, true);
}

void RewardsStars::StopAnimations() {
    if (SquashBump* bump = starsSquashBump.get()) bump->StopBumps();
    for (const Ref<RewardStarView>& star : stars)
        if (star && star->squashBump) star->squashBump->StopBumps();
    if (PositionAndScaleTween* tween = starsContainer.get()) tween->StopTween();
}

} // namespace Quillane
