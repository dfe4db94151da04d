/*
 * Builds the list of rewards for a sequence or a single level: fruit first, then stars, then
 * perhaps a costume piece. The caller supplies the random generator and the owned pieces; granting
 * a piece does not add it to that set, so the caller has to record it before the next draw. Each
 * draw advances the generator, so reordering the steps changes the rewards a given seed produces.
 */
#include "domain/RewardPolicy.h"

#include <algorithm>

namespace Quillane::Server {

namespace {

// Both bounds are inclusive, so the draw covers items 1 to 8 and leaves out the consumables
// numbered above LAST_FRUIT.
uint32_t DrawFruit(std::mt19937_64& random) {
    return std::uniform_int_distribution<uint32_t>(Reward::FIRST_FRUIT, Reward::LAST_FRUIT)(random);
}

} // namespace

std::vector<Reward> RewardPolicy::ForSequence(int32_t finishedLevels, const std::set<SkinPiece>& unlocked,
                                              std::mt19937_64& random) {
    std::vector<Reward> rewards;
    if (finishedLevels <= 0) return rewards;
    auto levels = static_cast<uint32_t>(finishedLevels);
    // One finished level gives 2 fruits, and four or more give the maximum of 5.
    AddFruit(rewards, std::min(levels + 1, MAX_SEQUENCE_FRUIT), random);
    rewards.push_back({Reward::COLLECTABLE, Reward::STAR, std::min(levels, MAX_SEQUENCE_STARS)});
    AddPiece(rewards, SEQUENCE_PIECE_CHANCE, unlocked, random);
    return rewards;
}

std::vector<Reward> RewardPolicy::ForLevel(const std::set<SkinPiece>& unlocked, std::mt19937_64& random) {
    std::vector<Reward> rewards;
    AddFruit(rewards, std::uniform_int_distribution<uint32_t>(1, MAX_LEVEL_FRUIT)(random), random);
    rewards.push_back({Reward::COLLECTABLE, Reward::STAR, 1});
    AddPiece(rewards, LEVEL_PIECE_CHANCE, unlocked, random);
    return rewards;
}

std::optional<SkinPiece> RewardPolicy::DrawLockedPiece(const std::set<SkinPiece>& unlocked,
                                                       std::mt19937_64& random) {
    std::vector<SkinPiece> locked;
    for (int32_t set = 0; set < CustomizationId::SET_COUNT; ++set)
        for (int32_t slot = 0; slot < CustomizationId::SLOT_COUNT; ++slot) {
            SkinPiece piece{set, slot};
            if (!CustomizationId::IsDefault(piece) && !unlocked.contains(piece)) locked.push_back(piece);
        }
    // Must come before the draw: on an empty list, size() - 1 would wrap around to a huge upper
    // bound.
    if (locked.empty()) return std::nullopt;
    return locked[std::uniform_int_distribution<size_t>(0, locked.size() - 1)(random)];
}

void RewardPolicy::AddFruit(std::vector<Reward>& rewards, uint32_t quantity, std::mt19937_64& random) {
    uint32_t first = DrawFruit(random);
    if (quantity < 3) {
        rewards.push_back({Reward::CONSUMABLE, first, quantity});
        return;
    }
    // A larger basket mixes two different fruits.
    uint32_t second = DrawFruit(random);
    // Takes the next fruit, wrapping at the end: 3 becomes 4, and 8 becomes 8 % 8 + 1 = 1. This
    // works because fruit numbers start at 1 and have no gaps.
    if (second == first) second = first % Reward::LAST_FRUIT + 1;
    // The first fruit gets the odd one: 5 splits into 3 and 2, and the two parts add up to
    // quantity.
    rewards.push_back({Reward::CONSUMABLE, first, quantity - quantity / 2});
    rewards.push_back({Reward::CONSUMABLE, second, quantity / 2});
}

void RewardPolicy::AddPiece(std::vector<Reward>& rewards, int chance, const std::set<SkinPiece>& unlocked,
                            std::mt19937_64& random) {
    // Draws from 1 to chance inclusive, so chance must be at least 1; with 3, one draw in three
    // goes on. When no locked piece is left, nothing is added in its place.
    if (std::uniform_int_distribution<int>(1, chance)(random) != 1) return;
    if (auto piece = DrawLockedPiece(unlocked, random))
        rewards.push_back({Reward::CUSTOMIZATION, CustomizationId::Encode(*piece), 1});
}

} // namespace Quillane::Server
