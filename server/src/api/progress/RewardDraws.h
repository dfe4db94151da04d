/*
 * Wraps the reward policy so that request threads can draw from one generator, one at a time.
 */
#pragma once

#include "domain/RewardPolicy.h"

#include <mutex>
#include <random>

namespace Quillane::Server {

// The reward draws of every request thread, from one shared generator.
class RewardDraws {
public:
    RewardDraws() : _random(std::random_device{}()) {}

    std::vector<Reward> ForSequence(const std::set<SkinPiece>& unlocked, int32_t finishedLevels) {
        // The lock lasts until the draw is done, because every number taken changes the
        // generator's state.
        std::lock_guard lock(_mutex);
        return RewardPolicy::ForSequence(finishedLevels, unlocked, _random);
    }
    std::vector<Reward> ForLevel(const std::set<SkinPiece>& unlocked) {
        std::lock_guard lock(_mutex);
        return RewardPolicy::ForLevel(unlocked, _random);
    }

private:
    std::mutex _mutex;
    std::mt19937_64 _random;
};

} // namespace Quillane::Server
