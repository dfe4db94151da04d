#pragma once

#include "ui/PositionAndScaleData.h"

#include <boost/describe.hpp>

#include <string_view>

namespace Quillane {

// A place of the reward overlay as content writes it: canvas units from the overlay's centre (the
// 1280 x 800 reference screen), and a uniform scale.
struct RewardsPlacement {
    float x = 0;
    float y = 0;
    float scale = 1;
};
BOOST_DESCRIBE_STRUCT(RewardsPlacement, (), (x, y, scale))

// One placement asset of the overlay (GameData/Rewards/<name>): FruitDockedPosition,
// StarsCenterPosition, StarsDockedPosition, UnlockedGiftDockedPosition.
struct RewardsManagerData {
    RewardsPlacement data;

    PositionAndScaleData Get() const { return {{data.x, data.y, 0}, data.scale}; }
    // The asset at GameData/Rewards/<name>; a missing one is logged and the centre at scale 1 is used.
    static PositionAndScaleData Load(std::string_view name);
};
BOOST_DESCRIBE_STRUCT(RewardsManagerData, (), (data))

} // namespace Quillane
