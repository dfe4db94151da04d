// The inventory against the real quillane-server: what a level's end grants reaches the child's
// inventory, which then holds exactly what the server keeps (stars included); eating reports each item
// eaten, so the server's counts follow.

#include "../games/ActivityServerRig.h"

#include "backend/WebAPI.h"
#include "rewards/RewardsHelper.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

class InventoryServerTest : public ::testing::Test {
protected:
    // The child's inventory as the server answers it, read into a profile of its own.
    std::shared_ptr<Profile> ServerInventory() {
        auto copy = Profile::Create(_rig.child->ID, _rig.child->Name, _rig.child->Age());
        auto request = WebAPI::Instance().GetInventory(*_rig.child);
        request->SubscribeOnce([&](auto& answer) {
            if (!answer.GetIsNetworkError() && !answer.GetIsHttpError())
                copy->ApplyInventory(answer.ResultOrDefault());
        });
        EXPECT_TRUE(_rig.rig.PumpUntilIdle());
        return copy;
    }

    // A level created and ended with rewards allowed: the rewards the server granted.
    ILevelSessionBackend::Rewards PlayALevel() {
        Account& account = _rig.rig.account();
        std::uint64_t session = 0;
        WebAPI::Instance()
            .CreateLevelSession(account.Login, account.Password, Account::ConnectionKey(), *_rig.child,
                                ToInt(ELevelType::Hangman), 6)
            ->SubscribeOnce([&](auto& answer) { session = answer.ResultOrDefault().id; });
        EXPECT_TRUE(_rig.rig.PumpUntilIdle());
        ILevelSessionBackend::Rewards rewards;
        WebAPI::Instance()
            .UpdateLevelSession(account.Login, account.Password, Account::ConnectionKey(), *_rig.child,
                                session, false, 40, 40, true)
            ->SubscribeOnce([&](auto& answer) { rewards = answer.ResultOrDefault().rewards; });
        EXPECT_TRUE(_rig.rig.PumpUntilIdle());
        return rewards;
    }

    ActivityServerRig _rig{"inventory@exemple.fr"};
};

TEST_F(InventoryServerTest, GrantedRewardsMakeTheChildHoldWhatTheServerKeeps) {
    ASSERT_TRUE(_rig.ready());
    for (int level = 0; level < 3; ++level) {
        const auto rewards = PlayALevel();
        ASSERT_FALSE(rewards.empty());
        const UnlockedRewards unlocked =
            RewardsHelper::ApplyRewardTypesBehaviour(rewards, _rig.child->Inventory());
        EXPECT_EQ(unlocked.collectables.at(ECollectableType::Star), 1u); // one star a level
    }
    EXPECT_EQ(_rig.child->Inventory().Collectables().at(ECollectableType::Star), 3);
    EXPECT_EQ(_rig.child->Inventory().DifferencesFrom(ServerInventory()->Inventory()), "");
}

TEST_F(InventoryServerTest, EatingLowersTheServersCountsToNothingAndNoFurther) {
    ASSERT_TRUE(_rig.ready());
    RewardsHelper::ApplyRewardTypesBehaviour(PlayALevel(), _rig.child->Inventory());
    Inventory& inventory = _rig.child->Inventory();
    const std::int32_t held = inventory.GetQuantity();
    ASSERT_GT(held, 0);
    const auto first = [](int) { return 0; };
    for (std::int32_t eaten = 0; eaten < held; ++eaten)
        EXPECT_NE(inventory.EatRandomItem(first), EConsumableType::None);
    EXPECT_EQ(inventory.EatRandomItem(first), EConsumableType::None); // nothing left: nothing sent
    EXPECT_EQ(inventory.GetQuantity(), 0);
    ASSERT_TRUE(_rig.rig.PumpUntilIdle());
    const auto server = ServerInventory();
    EXPECT_EQ(server->Inventory().GetQuantity(), 0);
    EXPECT_EQ(inventory.DifferencesFrom(server->Inventory()), "");
}

} // namespace
} // namespace Quillane
