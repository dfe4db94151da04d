#pragma once

#include "backend/InventoryItemTypes.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillane {

// The picture the reward screen shows for one kind of item.
struct FruitData {
    std::string sprite; // resource path
    EConsumableType consumableType = EConsumableType::None;
};
BOOST_DESCRIBE_STRUCT(FruitData, (), (sprite, consumableType))

// The items' pictures (GameData/Rewards/FruitsCollection).
struct FruitsCollection {
    std::vector<FruitData> fruits;

    // The first picture of that kind of item; nullptr when there is none.
    const FruitData* Find(EConsumableType type) const {
        for (const FruitData& fruit : fruits)
            if (fruit.consumableType == type) return &fruit;
        return nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(FruitsCollection, (), (fruits))

} // namespace Quillane
