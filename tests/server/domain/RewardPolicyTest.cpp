/*
 * Checks the rewards RewardPolicy draws and the ids CustomizationId gives to skin pieces. The
 * drawing tests seed their generator with a fixed number, so a run can be repeated, and two of
 * them pass hundreds of draws through ExpectBounded. The locked-piece test uses AllPiecesBut to
 * own everything except a few named pieces.
 */
#include "domain/RewardPolicy.h"

#include <gtest/gtest.h>

using namespace Quillane::Server;

namespace {

// Walks over each set and slot pair and leaves out those in kept, so kept holds the pieces that
// stay locked. An empty kept gives a player who owns everything.
std::set<SkinPiece> AllPiecesBut(std::set<SkinPiece> kept) {
    std::set<SkinPiece> pieces;
    for (int32_t set = 0; set < CustomizationId::SET_COUNT; ++set)
        for (int32_t slot = 0; slot < CustomizationId::SLOT_COUNT; ++slot)
            if (!kept.contains({set, slot})) pieces.insert({set, slot});
    return pieces;
}

// Fruit is summed over the whole batch before it is compared with maxFruit, while maxStars limits
// each star reward by itself. At least one fruit is required, so this does not suit a sequence of
// zero levels, which gives none.
void ExpectBounded(const std::vector<Reward>& rewards, const std::set<SkinPiece>& unlocked, uint32_t maxFruit,
                   uint32_t maxStars) {
    uint32_t fruit = 0;
    for (const Reward& reward : rewards) {
        if (reward.type == Reward::CONSUMABLE) {
            EXPECT_GE(reward.id, Reward::FIRST_FRUIT);
            EXPECT_LE(reward.id, Reward::LAST_FRUIT) << "inedible items are never given";
            EXPECT_GT(reward.quantity, 0u);
            fruit += reward.quantity;
        } else if (reward.type == Reward::COLLECTABLE) {
            EXPECT_EQ(reward.id, Reward::STAR);
            EXPECT_GE(reward.quantity, 1u);
            EXPECT_LE(reward.quantity, maxStars);
        } else {
            ASSERT_EQ(reward.type, Reward::CUSTOMIZATION);
            auto piece = CustomizationId::Decode(reward.id);
            // Must come before the dereferences below, as Decode may answer nothing. A failed
            // ASSERT leaves this helper but not the test that called it.
            ASSERT_TRUE(piece) << reward.id;
            EXPECT_FALSE(unlocked.contains(*piece)) << "an owned piece was granted again";
            EXPECT_FALSE(CustomizationId::IsDefault(*piece));
            EXPECT_EQ(reward.quantity, 1u);
        }
    }
    EXPECT_GE(fruit, 1u);
    EXPECT_LE(fruit, maxFruit);
}

TEST(RewardPolicy, SequenceRewardsAreBoundedAndNeverAnOwnedPiece) {
    std::mt19937_64 random(7);
    std::set<SkinPiece> unlocked = {{2, 0}, {2, 1}, {3, 4}, {12, 2}};
    // Counts the pieces given over 600 draws. One in three would be 200, and the limits below
    // leave 80 on either side.
    int pieces = 0;
    for (int draw = 0; draw < 600; ++draw) {
        // Cycles through 1 to 12 levels: draw 0 plays 1, draw 11 plays 12 and draw 12 plays 1
        // again.
        int32_t levels = draw % 12 + 1;
        auto rewards = RewardPolicy::ForSequence(levels, unlocked, random);
        ExpectBounded(rewards, unlocked, RewardPolicy::MAX_SEQUENCE_FRUIT, RewardPolicy::MAX_SEQUENCE_STARS);
        pieces += static_cast<int>(std::count_if(
            rewards.begin(), rewards.end(), [](const Reward& r) { return r.type == Reward::CUSTOMIZATION; }));
    }
    // Now and then: about one sequence in three.
    EXPECT_GT(pieces, 120);
    EXPECT_LT(pieces, 280);
}

TEST(RewardPolicy, FruitAndStarsGrowWithTheLevelsPlayed) {
    // The rows fit one fruit more than the levels played, up to 5, and one star per level, up to
    // 10: 2 levels give 3 and 2, 30 levels give 5 and 10. Zero or negative counts give nothing.
    struct Case {
        int32_t levels;
        uint32_t fruit;
        uint32_t stars;
    } cases[] = {{0, 0, 0}, {-2, 0, 0}, {1, 2, 1}, {2, 3, 2}, {4, 5, 4}, {30, 5, 10}};
    std::mt19937_64 random(1);
    for (const auto& c : cases) {
        uint32_t fruit = 0, stars = 0;
        for (const Reward& reward : RewardPolicy::ForSequence(c.levels, {}, random)) {
            if (reward.type == Reward::CONSUMABLE) fruit += reward.quantity;
            if (reward.type == Reward::COLLECTABLE) stars += reward.quantity;
        }
        EXPECT_EQ(fruit, c.fruit) << c.levels;
        EXPECT_EQ(stars, c.stars) << c.levels;
    }
}

TEST(RewardPolicy, LevelRewardsAreSmall) {
    std::mt19937_64 random(3);
    for (int draw = 0; draw < 300; ++draw)
        ExpectBounded(RewardPolicy::ForLevel({}, random), {}, RewardPolicy::MAX_LEVEL_FRUIT, 1);
}

TEST(RewardPolicy, DrawsOnlyLockedPiecesAndNothingOnceAllAreOwned) {
    std::mt19937_64 random(5);
    EXPECT_EQ(RewardPolicy::DrawLockedPiece(AllPiecesBut({}), random), std::nullopt);
    // With a single piece locked the draw has one possible outcome, whatever the generator yields.
    auto last = RewardPolicy::DrawLockedPiece(AllPiecesBut({{6, 3}}), random);
    EXPECT_EQ(last, (SkinPiece{6, 3}));
    // Default sets count as owned even when the store has no row for them.
    EXPECT_EQ(RewardPolicy::DrawLockedPiece(AllPiecesBut({{0, 1}, {1, 2}, {8, 4}}), random), std::nullopt);
}

TEST(CustomizationId, EncodesAndDecodesPieces) {
    // An id is 1000000 plus 100 times the set plus the slot, so set 8, slot 4 is 1000804. Set 13
    // (1001300) and slot 5 (1000105) are out of range and decode to nothing, as do ids below the
    // base.
    struct Case {
        uint32_t id;
        std::optional<SkinPiece> piece;
    } cases[] = {{1000100, SkinPiece{1, 0}}, {1000804, SkinPiece{8, 4}}, {1001204, SkinPiece{12, 4}},
                 {1000000, SkinPiece{0, 0}}, {999999, std::nullopt},     {1001300, std::nullopt},
                 {1000105, std::nullopt},    {5, std::nullopt},          {4294967295u, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(CustomizationId::Decode(c.id), c.piece) << c.id;
        // Valid ids must also survive the way back, so Encode and Decode have to change together.
        if (c.piece) {
            EXPECT_EQ(CustomizationId::Encode(*c.piece), c.id);
        }
    }
}

} // namespace
