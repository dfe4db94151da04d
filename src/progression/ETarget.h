#pragma once

namespace Quillane {

// Where a house's entrance leads: its type's level menu, a scene, a timed sequence, or the first level
// of its type the child has not mastered.
enum class ETarget { MenuLevel = 0, Scene = 1, NextLevel = 2, FirstUnfinishedLevel = 3 };

} // namespace Quillane
