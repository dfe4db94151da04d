#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace Quillane {

class PositionAndScaleTween;
class RewardGiftView;
class RewardStarView;
class RewardsUnlockedCustomizations;
class RewardViewManager;
class SquashBump;

// The star row: how many stars the child has (lit in the row, counted round it), how many this
// presentation adds and which one lights next.
class RewardsStars : public Component {
public:
    Ref<PositionAndScaleTween> starsContainer;
    Ref<SquashBump> starsSquashBump;
    std::vector<Ref<RewardStarView>> stars;
    Ref<RewardViewManager> manager;
    Ref<RewardsUnlockedCustomizations> unlockedCustomizations;
    Ref<RewardGiftView> gift; // shown only when a piece is won
    std::int32_t currentStar = 0;
    std::int32_t addedStars = 0;
    std::int32_t unlockedStars = 0;

    int SlotCount() const { return static_cast<int>(stars.size()); }
    // Where `count` stars end in the row: count mod the slots (the count itself without slots).
    int PositionInRow(std::int32_t count) const;
    // The stars lit before this presentation adds any.
    int LitCount() const { return PositionInRow(unlockedStars); }

    // The row as the child's stars leave it: the first LitCount lit, without a sound; the gift shown
    // only when a piece is won; the next star to light is the one after them.
    void Init();
    // Lights the star at `index` (a position in the row), with its bump, chime and sparkles.
    void LightStar(int index);
    // Every star of the row off at once (a full row starts again).
    void TurnAllOff();
    // Stops the row's bumps and its move.
    void StopAnimations();
};

} // namespace Quillane
