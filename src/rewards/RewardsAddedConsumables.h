#pragma once

#include "backend/InventoryItemTypes.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <map>

namespace Quillane {

// The items this presentation shows won, kind by kind.
class RewardsAddedConsumables : public Component {
public:
    std::map<EConsumableType, std::uint32_t> addedConsumables;
};

} // namespace Quillane
