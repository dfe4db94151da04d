#pragma once

namespace Quillane {

class Scene;

// "Level End": the reward overlay (RewardViewManager and its parts), laid out by
// GameData/Layouts/LevelEndLayout, its timings and places from GameData/Rewards/.
void BuildLevelEndScene(Scene& scene);

} // namespace Quillane
