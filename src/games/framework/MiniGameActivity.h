#pragma once

#include "games/framework/Activity.h"
#include "games/framework/MiniGame.h"

#include <memory>

namespace Quillane {

// A level bound to its activity type, as the learning-steps cartridges list them.
struct MiniGameActivity {
    std::shared_ptr<MiniGame> _miniGame;
    std::shared_ptr<Activity> _activity;

    const std::shared_ptr<MiniGame>& GetMiniGame() const { return _miniGame; }
    const std::shared_ptr<Activity>& GetActivity() const { return _activity; }
};

} // namespace Quillane
