#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "rewards/RewardsManagerDisplayerConfiguration.h"

#include <memory>

namespace Quillane {

class PositionAndScaleTween;
class RewardGiftView;
class RewardsFruits;
class RewardsStars;
class RewardsUnlockedCustomizations;
class RewardViewManager;
struct SkinSetsCollection;

// The full-screen sequence of what was won: the star row pops in, the fruit one by one, then the stars
// added light one by one, and the gift opens on the first piece won. Its steps are tasks awaited by the
// state changer's, so a change of state stops them.
class RewardsManagerDisplayer : public Component {
public:
    Ref<RewardViewManager> manager;
    float openGiftAnimation = 1.6f; // the length of the gift's "Open"
    std::shared_ptr<const SkinSetsCollection> skinSetsCollection;
    RewardsManagerDisplayerConfiguration configuration;
    Ref<RewardsStars> stars;
    Ref<RewardsUnlockedCustomizations> unlockedCustomizations;
    Ref<RewardGiftView> gift;
    Ref<RewardsFruits> fruits;
    Ref<PositionAndScaleTween> burrowIcon;

    Task DisplayFullScreen();

private:
    Task FruitAddTimer();
    Task StarsAddTimer();
    Task GiftDisplay();
    bool Forced() const;

    bool _giftShown = false; // the gift opens once a presentation
};

} // namespace Quillane
