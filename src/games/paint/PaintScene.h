#pragma once

namespace Quillane {

class Scene;

// Builds the paint scene: the dark page, the tools and inks, the clear, camera and end buttons, the
// Christmas decoration for that level, and Fenouil, who repeats the instruction when tapped.
void BuildPaintScene(Scene& scene);

} // namespace Quillane
