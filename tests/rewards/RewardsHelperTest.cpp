/*
 * Feeds lists of granted rewards to ApplyRewardTypesBehaviour and checks both of its results: the
 * change made to the inventory and the returned UnlockedRewards. The inventory holds totals while
 * the returned value holds only what this grant brought, so the two are compared separately.
 * Entries with an unknown type or an invalid customization id must leave no trace in either.
 */
#include "rewards/RewardsHelper.h"
#include "backend/CustomizationId.h"
#include "backend/Inventory.h"
#include "backend/Profile.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

using QuillaneAPI::RewardInfo;

TEST(RewardsHelper, EachKindOfRewardReachesTheInventoryAndTheScreenOnce) {
    const auto profile = Profile::Create(4, "Léa", 5);
    Inventory& inventory = profile->Inventory();
    // Starting above zero tells adding from overwriting: cherries go 1 + 2 + 1 = 4 and stars 3 + 2
    // + 1 = 6.
    inventory.UpdateConsumable(EConsumableType::Cherry, 1);
    inventory.UpdateCollectable(ECollectableType::Star, 3);
    const SkinTuple piece{ESkinSetType::BabaYaga, ESkinItemTarget::Head};
    const SkinTuple bootsHat{ESkinSetType::PussInBoots, ESkinItemTarget::Head};
    ASSERT_FALSE(inventory.IsCustomizationUnlocked(piece.skinSetType, piece.skinItemTarget));

    const UnlockedRewards unlocked = RewardsHelper::ApplyRewardTypesBehaviour(
        {
            {"consumable", static_cast<std::uint32_t>(EConsumableType::Cherry), 2},
            {"consumable", static_cast<std::uint32_t>(EConsumableType::Cherry), 1}, // summed, not replaced
            {"consumable", static_cast<std::uint32_t>(EConsumableType::Apple), 1},
            {"collectable", static_cast<std::uint32_t>(ECollectableType::Star), 2},
            {"collectable", static_cast<std::uint32_t>(ECollectableType::Star), 1},
            {"customization", CustomizationId::Encode(piece), 1},
            {"customization", 1000100, 1}, // a default piece: already held, still shown
            {"customization", 999999, 1},  // below the sets
            {"customization", 1001300, 1}, // set 13
            {"customization", 1000105, 1}, // slot 5
            {"Consumable", static_cast<std::uint32_t>(EConsumableType::Plum), 1}, // types are exact
            {"fruit", static_cast<std::uint32_t>(EConsumableType::Plum), 1},
        },
        inventory);

    EXPECT_EQ(inventory.GetQuantity(EConsumableType::Cherry), 4);
    EXPECT_EQ(inventory.GetQuantity(EConsumableType::Apple), 1);
    EXPECT_EQ(inventory.GetQuantity(EConsumableType::Plum), 0);
    EXPECT_EQ(inventory.Collectables().at(ECollectableType::Star), 6); // counted as the backend counts
    EXPECT_TRUE(inventory.IsCustomizationUnlocked(piece.skinSetType, piece.skinItemTarget));
    // The locked piece is the one addition to the 15 held before; the default piece is not stored
    // twice, and the three invalid ids add nothing.
    EXPECT_EQ(inventory.Customizations().size(), 16u);

    // Repeated entries are merged under one key with the granted sum, so cherries read 3 here and
    // not the inventory's 4.
    EXPECT_EQ(unlocked.consumables, (std::map<EConsumableType, std::uint32_t>{{EConsumableType::Cherry, 3},
                                                                              {EConsumableType::Apple, 1}}));
    EXPECT_EQ(unlocked.collectables,
              (std::map<ECollectableType, std::uint32_t>{{ECollectableType::Star, 3}}));
    // A vector compares in order, so the pieces must come out in the order they were granted.
    EXPECT_EQ(unlocked.customizations, (std::vector<SkinTuple>{piece, bootsHat}));
}

TEST(RewardsHelper, NothingGrantedUnlocksNothing) {
    const auto profile = Profile::Create(4, "Léa", 5);
    EXPECT_TRUE(RewardsHelper::ApplyRewardTypesBehaviour({}, profile->Inventory()).empty());
    // A list that is not empty but holds only an invalid id must still count as empty.
    EXPECT_TRUE(RewardsHelper::ApplyRewardTypesBehaviour({{"customization", 999999, 1}}, profile->Inventory())
                    .empty());
}

} // namespace
} // namespace Quillane
