#pragma once

namespace Quillane {

class Scene;

// "Games Introduction": the method's learning steps for parents and guests. The selection menu shows
// the row of steps and the mini-game cartridges of the selected one; the methodology menu shows the
// steps as a path the crow walks.
void BuildGamesIntroductionScene(Scene& scene);

} // namespace Quillane
