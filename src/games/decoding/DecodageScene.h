#pragma once

namespace Quillane {

class Scene;

// Builds the decoding scene: the pond, the answer fish, the gauge, the home button and Fenouil, who
// says the step's recording again when tapped. The level played is the level session's (or a
// cartridge's).
void BuildDecodageScene(Scene& scene);

} // namespace Quillane
