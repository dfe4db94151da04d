#pragma once

#include "wire/ErrorBody.h"
#include "wire/LoginBody.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QuillaneAPI {

struct InventoryGetBody {
    std::uint32_t profileId = 0;
};
BOOST_DESCRIBE_STRUCT(InventoryGetBody, (), (profileId))

// item_type: "consumable", "collectable" or "customization".
struct InventoryRow {
    std::uint32_t item_id = 0;
    std::string item_type;
    std::int32_t quantity = 0;
};
BOOST_DESCRIBE_STRUCT(InventoryRow, (), (item_id, item_type, quantity))

// A worn costume piece: slot (ESkinItemTarget) and set (ESkinSetType).
struct CustomizationRow {
    std::int32_t customization_target = 0;
    std::int32_t customization_set = 0;
};
BOOST_DESCRIBE_STRUCT(CustomizationRow, (), (customization_target, customization_set))

struct InventoryResultBody : ErrorBody {
    std::vector<InventoryRow> inventory;
    std::vector<CustomizationRow> customizations;
    std::uint32_t avatarCharacterIndex = 0;
};
BOOST_DESCRIBE_STRUCT(InventoryResultBody, (ErrorBody), (inventory, customizations, avatarCharacterIndex))

// quantity: the change, negative when the child uses items.
struct UseConsumableBody : LoginBody {
    std::uint32_t profileId = 0;
    std::int32_t consumableType = 0;
    std::int32_t quantity = 0;
};
BOOST_DESCRIBE_STRUCT(UseConsumableBody, (LoginBody), (profileId, consumableType, quantity))

} // namespace QuillaneAPI
