#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/PositionAndScaleData.h"

#include <vector>

namespace Quillane {

class RewardFruitView;

// The fruit shown fly one after the other to where the hub keeps the fruit, each hiding once there.
class FruitsDocker : public Component {
public:
    std::vector<Ref<RewardFruitView>> fruits;
    PositionAndScaleData fruitDockedPosition;
    float dockFruitsDelay = 0.1f;

    Task Dock();
};

} // namespace Quillane
