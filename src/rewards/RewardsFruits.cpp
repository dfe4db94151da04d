/*
 * Lays out the won fruit in a centred row and gives each slot in use the picture of its item. Init
 * reads the added consumables, so they must be filled in before it runs, and RecordStartScale must
 * come earlier still, because Init applies the scale it saved. ShowFruit then reveals the slots
 * one at a time.
 */
#include "rewards/RewardsFruits.h"

#include "platform/core/Transform.h"
#include "rewards/RewardFruitView.h"
#include "rewards/RewardsAddedConsumables.h"

#include <algorithm>
#include <cstdint>

namespace Quillane {

void RewardsFruits::RecordStartScale() {
    if (!fruits.empty() && fruits.front()) fruitStartScale = fruits.front()->transform().localScale();
}

int RewardsFruits::Count() const {
    // Summed in 64 bits so that several large 32-bit quantities cannot wrap before the cap by
    // slots.
    std::uint64_t total = 0;
    if (const RewardsAddedConsumables* added = addedConsumables.get())
        for (const auto& [type, quantity] : added->addedConsumables)
            total += quantity;
    return static_cast<int>(std::min<std::uint64_t>(total, fruits.size()));
}

void RewardsFruits::Init() {
    const int count = Count();
    for (std::size_t i = 0; i < fruits.size(); ++i) {
        RewardFruitView* slot = fruits[i].get();
        if (!slot) continue;
        slot->Init();
        // Slots past the count are still initialised, but keep their place and scale.
        if (static_cast<int>(i) >= count) continue;
        Vector3 position = slot->transform().localPosition();
        // Centres the row on x = 0: with 3 fruits at spacing 2 the slots sit at -2, 0 and 2.
        position.x =
            fruitsSpacing * static_cast<float>(i) - fruitsSpacing * static_cast<float>(count - 1) / 2;
        slot->transform().SetLocalPosition(position);
        slot->transform().SetLocalScale(fruitStartScale);
    }
    const RewardsAddedConsumables* added = addedConsumables.get();
    if (!added) return;
    // Runs on across kinds, so quantities 2 and 3 fill slots 0-1 and 2-4; an unset slot still uses
    // up its turn.
    std::size_t next = 0;
    for (const auto& [type, quantity] : added->addedConsumables)
        for (std::uint32_t n = 0; n < quantity && next < fruits.size(); ++n, ++next)
            if (RewardFruitView* slot = fruits[next].get()) slot->SetItem(type);
}

void RewardsFruits::ShowFruit(int index) {
    if (index < 0 || index >= static_cast<int>(fruits.size())) return;
    if (RewardFruitView* slot = fruits[static_cast<std::size_t>(index)].get()) slot->Show();
}

} // namespace Quillane
