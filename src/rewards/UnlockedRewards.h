#pragma once

#include "backend/InventoryItemTypes.h"
#include "backend/SkinTypes.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Quillane {

// What one answer's rewards added to the inventory: what the reward screen shows.
struct UnlockedRewards {
    std::map<EConsumableType, std::uint32_t> consumables;
    std::map<ECollectableType, std::uint32_t> collectables;
    std::vector<SkinTuple> customizations;

    bool empty() const { return consumables.empty() && collectables.empty() && customizations.empty(); }
};

} // namespace Quillane
