#pragma once

#include "domain/CustomizationId.h"
#include "domain/Reward.h"

#include <random>
#include <set>
#include <vector>

namespace Quillane::Server {

// What a child earns. A finished sequence gives fruit (one more for each level finished in it, up to
// MAX_SEQUENCE_FRUIT, split over up to two fruits), a star per finished level, and one time in
// SEQUENCE_PIECE_CHANCE a costume piece the child does not own yet. A level finished on its own gives a
// little fruit and a star, and more rarely a piece. Inedible items (tassel, worm) are never given.
class RewardPolicy {
public:
    static constexpr uint32_t MAX_SEQUENCE_FRUIT = 5;
    static constexpr uint32_t MAX_SEQUENCE_STARS = 10;
    static constexpr uint32_t MAX_LEVEL_FRUIT = 2;
    static constexpr int SEQUENCE_PIECE_CHANCE = 3;
    static constexpr int LEVEL_PIECE_CHANCE = 8;

    // finishedLevels: levels of the sequence ended without being cancelled; nothing played, nothing earned.
    static std::vector<Reward> ForSequence(int32_t finishedLevels, const std::set<SkinPiece>& unlocked,
                                           std::mt19937_64& random);
    static std::vector<Reward> ForLevel(const std::set<SkinPiece>& unlocked, std::mt19937_64& random);

    // A costume piece neither unlocked nor in a default set, drawn uniformly; none when all are owned.
    static std::optional<SkinPiece> DrawLockedPiece(const std::set<SkinPiece>& unlocked,
                                                    std::mt19937_64& random);

private:
    static void AddFruit(std::vector<Reward>& rewards, uint32_t quantity, std::mt19937_64& random);
    static void AddPiece(std::vector<Reward>& rewards, int chance, const std::set<SkinPiece>& unlocked,
                         std::mt19937_64& random);
};

} // namespace Quillane::Server
