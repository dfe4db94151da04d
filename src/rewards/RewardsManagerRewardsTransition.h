#pragma once

#include "backend/InventoryItemTypes.h"
#include "backend/SkinTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Quillane {

class RewardGiftView;
class RewardsAddedConsumables;
class RewardsStars;
class RewardsUnlockedCustomizations;
class RewardViewManager;

// Starts the full-screen presentation of what was won, then (unless the gift is forced) loads the hub
// and docks the items over it.
class RewardsManagerRewardsTransition : public Component {
public:
    Ref<RewardViewManager> manager;
    Ref<RewardsStars> stars;
    Ref<RewardsUnlockedCustomizations> unlockedCustomizations;
    Ref<RewardsAddedConsumables> addedConsumables;
    Ref<RewardGiftView> gift;

    void StartRewardsTransition(const std::map<ECollectableType, std::uint32_t>& addedCollectables,
                                const std::map<EConsumableType, std::uint32_t>& consumables,
                                const std::vector<SkinTuple>& addedCustomizations, bool forceGiftDisplay);
};

} // namespace Quillane
