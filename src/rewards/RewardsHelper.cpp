/*
 * Turns the backend's reward list into inventory changes and, in the same pass, into the summary
 * of what was unlocked. Each reward goes to one branch by its type, and both results are updated
 * there so that they stay in step.
 */
#include "rewards/RewardsHelper.h"

#include "backend/CustomizationId.h"
#include "backend/Inventory.h"
#include "backend/Profile.h"

#include <algorithm>
#include <cstdint>

namespace Quillane {

UnlockedRewards RewardsHelper::ApplyRewardTypesBehaviour(const std::vector<QuillaneAPI::RewardInfo>& rewards,
                                                         Inventory& inventory) {
    UnlockedRewards unlocked;
    for (const QuillaneAPI::RewardInfo& reward : rewards) {
        // The inventory takes signed amounts: a quantity of 3000000000 is capped at 2147483647
        // instead of turning negative and taking items away.
        const auto quantity = static_cast<std::int32_t>(std::min<std::uint32_t>(reward.quantity, INT32_MAX));
        if (reward.type == Profile::CONSUMABLE_ROW) {
            const auto type = static_cast<EConsumableType>(reward.id);
            inventory.UpdateConsumable(type, quantity);
            unlocked.consumables[type] += reward.quantity;
        } else if (reward.type == Profile::COLLECTABLE_ROW) {
            const auto type = static_cast<ECollectableType>(reward.id);
            inventory.UpdateCollectable(type, quantity);
            unlocked.collectables[type] += reward.quantity;
        } else if (reward.type == Profile::CUSTOMIZATION_ROW) {
            // An id that does not decode changes neither the inventory nor the summary; a piece
            // granted twice is listed twice.
            if (const auto piece = CustomizationId::Decode(reward.id)) {
                inventory.AddCustomization(piece->skinSetType, piece->skinItemTarget);
                unlocked.customizations.push_back(*piece);
            }
        }
    }
    return unlocked;
}

} // namespace Quillane
