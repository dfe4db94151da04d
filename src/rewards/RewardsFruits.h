#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Quillane {

class GameObject;
class RewardFruitView;
class RewardsAddedConsumables;
class RewardViewManager;

// The fruit row: as many slots as items won (at most the slots there are), centred, each with the
// picture of its item.
class RewardsFruits : public Component {
public:
    Ref<GameObject> fruitsContainer;
    std::vector<Ref<RewardFruitView>> fruits;
    float fruitsSpacing = 2;
    Vector3 fruitStartScale = Vector3::one;
    Ref<RewardViewManager> manager;
    Ref<RewardsAddedConsumables> addedConsumables;

    // The scale every slot appears at: the first slot's.
    void RecordStartScale();
    // The slots in use: every item won, each kind repeated by its quantity, up to the slots there are.
    int Count() const;
    void Init();
    void ShowFruit(int index);
};

} // namespace Quillane
