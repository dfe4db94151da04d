// What one child holds, beyond its load and the eating report (AccountProfileTest): the random pick of
// an item to eat, the items' tastes and pictures, and the rule that names costume pieces.

#include "backend/Inventory.h"
#include "backend/CustomizationId.h"
#include "backend/Profile.h"
#include "platform/io/Resources.h"
#include "platform/render/RenderResources.h"
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

#include <set>

namespace Quillane {
namespace {

TEST(Inventory, TheRandomPickDrawsAmongTheItemsHeldOnly) {
    const auto profile = Profile::Create(3, "Léo", 5);
    Inventory& inventory = profile->Inventory();
    int draws = 0;
    const auto count = [&](int n) {
        ++draws;
        return n;
    };
    EXPECT_EQ(inventory.GetRandomAvailableItem(count), EConsumableType::None); // nothing held
    inventory.UpdateCollectable(ECollectableType::Star, 4);
    inventory.UpdateConsumable(EConsumableType::Apple, 0); // touched, held none
    EXPECT_EQ(inventory.GetQuantity(), 0);                 // stars are no item
    EXPECT_EQ(inventory.GetRandomAvailableItem(count), EConsumableType::None);
    EXPECT_EQ(draws, 0); // nothing to choose from: no draw

    inventory.UpdateConsumable(EConsumableType::Worm, 2);
    inventory.UpdateConsumable(EConsumableType::Blueberry, 1);
    inventory.UpdateConsumable(EConsumableType::Grape, 3);
    // Every index the draw can give names one held item, in the enumeration's order.
    const std::pair<int, EConsumableType> picks[] = {
        {0, EConsumableType::Blueberry}, {1, EConsumableType::Grape}, {2, EConsumableType::Worm}};
    for (const auto& [index, item] : picks) {
        int range = 0;
        EXPECT_EQ(inventory.GetRandomAvailableItem([&](int n) {
            range = n;
            return index;
        }),
                  item);
        EXPECT_EQ(range, 3); // drawn among the three held, never the apple at 0
    }
}

TEST(Inventory, OnlyTheEightFruitsTasteGoodAndEachItemHasItsPicture) {
    Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
    RenderResources::RegisterLoaders();
    std::set<EConsumableType> liked;
    for (int value = -1; value <= 11; ++value) {
        const auto item = static_cast<EConsumableType>(value);
        if (Inventory::GetItemTaste(item)) liked.insert(item);
        const bool isItem = value >= 1 && value <= 10;
        EXPECT_EQ(Inventory::GetItemSprite(item) != nullptr, isItem) << value;
    }
    EXPECT_EQ(liked, (std::set<EConsumableType>{EConsumableType::Blueberry, EConsumableType::Blackberry,
                                                EConsumableType::Raspberry, EConsumableType::Cherry,
                                                EConsumableType::Apple, EConsumableType::Plum,
                                                EConsumableType::Grape, EConsumableType::Strawberry}));
}

TEST(Inventory, ANewChildHoldsTheFifteenDefaultPieces) {
    const auto profile = Profile::Create(3, "Léo", 5);
    const Inventory& inventory = profile->Inventory();
    EXPECT_EQ(inventory.Customizations().size(), 15u);
    for (ESkinSetType set : {ESkinSetType::Default, ESkinSetType::PussInBoots, ESkinSetType::Christmas})
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_TRUE(inventory.IsCustomizationUnlocked(set, static_cast<ESkinItemTarget>(slot)));
    EXPECT_FALSE(inventory.IsCustomizationUnlocked(ESkinSetType::Bear, ESkinItemTarget::Head));
}

// The set is the hundreds above a million, taken in single precision; every id of a piece round-trips
// and nothing next to the pieces decodes.
TEST(CustomizationId, DecodesExactlyThePiecesAndNothingAroundThem) {
    int pieces = 0;
    for (std::uint32_t id = 999000; id < 1002000; ++id) {
        const auto piece = CustomizationId::Decode(id);
        const std::uint32_t rest = id - 1000000;
        const bool named = id >= 1000000 && rest / 100 < 13 && rest % 100 < 5;
        ASSERT_EQ(piece.has_value(), named) << id;
        if (!piece) continue;
        ++pieces;
        EXPECT_EQ(CustomizationId::Encode(*piece), id);
    }
    EXPECT_EQ(pieces, 13 * 5);
    for (std::uint32_t far : {0u, 1u << 24, (1u << 24) + 1000100, 4294967295u})
        EXPECT_FALSE(CustomizationId::Decode(far)) << far;
}

} // namespace
} // namespace Quillane
