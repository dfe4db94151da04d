#pragma once

#include "games/framework/MiniGame.h"

#include <memory>
#include <vector>

namespace Quillane {

// The activity descriptors the learning steps and the hub walk through.
struct MiniGamesCollection {
    std::vector<std::shared_ptr<MiniGame>> _miniGames;
};

} // namespace Quillane
