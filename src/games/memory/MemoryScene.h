#pragma once

namespace Quillane {

class Scene;

// Builds the memory scene: the meadow, the cards, the caterpillar, the gauge, the home button and
// Fenouil, who says the instruction again when tapped. The level played is the level session's (or a
// cartridge's).
void BuildMemoryScene(Scene& scene);

} // namespace Quillane
