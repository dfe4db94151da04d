#pragma once

namespace Quillane {

class Scene;

// Builds the alphabetic principle scene: the meadow, the three flowers, the bee, the gauge and Fenouil,
// who says the instruction again when tapped. The level played is the level session's (or a
// cartridge's).
void BuildAlphabeticPrincipleScene(Scene& scene);

} // namespace Quillane
