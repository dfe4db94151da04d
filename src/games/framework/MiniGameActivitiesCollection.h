#pragma once

#include "games/framework/MiniGameActivity.h"

#include <vector>

namespace Quillane {

// The levels of the cartridges, bound to their activity types.
struct MiniGameActivitiesCollection {
    std::vector<MiniGameActivity> _miniGameActivities;
};

} // namespace Quillane
