#pragma once

#include "rewards/UnlockedRewards.h"
#include "wire/RewardInfo.h"

#include <vector>

namespace Quillane {

class Inventory;

class RewardsHelper {
public:
    // Applies each reward in order to the inventory, by its exact type: "consumable" adds to that item,
    // "collectable" to its count (stars too: the backend counts them, so the child's star row and the
    // backend agree without waiting for the next profile pick), "customization" unlocks the piece its
    // id names when that piece exists; any other type is skipped. Granted quantities only add, so
    // nothing is reported back as eaten. Returns what was added, quantities of the same item summed.
    static UnlockedRewards ApplyRewardTypesBehaviour(const std::vector<QuillaneAPI::RewardInfo>& rewards,
                                                     Inventory& inventory);
};

} // namespace Quillane
