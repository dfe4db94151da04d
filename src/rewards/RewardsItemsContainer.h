#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class DownIcon;
class GameObject;
class ItemsDocker;
class PositionAndScaleTween;
class RewardGiftView;
class RewardsAddedConsumables;
class RewardsFruits;
class RewardsStars;
class RewardViewManager;

// The items of the overlay: the star row, the fruit row, the gift with the piece's icon, and the
// burrow's icon the piece flies to.
class RewardsItemsContainer : public Component {
public:
    Ref<GameObject> container; // the items' root
    Ref<ItemsDocker> docker;
    Ref<RewardsAddedConsumables> addedConsumables;
    Ref<RewardsStars> stars;
    Ref<RewardGiftView> gift;
    Ref<RewardsFruits> fruits;
    Ref<DownIcon> downIcon;
    Ref<PositionAndScaleTween> m_terrier;
    Ref<RewardViewManager> manager;

    // The gift knows its icon; the burrow icon waits at scale 0.
    void Init();
    void Show(bool shown);
};

} // namespace Quillane
