#pragma once

namespace Quillane {

class Scene;

// "Welcome": the onboarding slideshow, a few screens that present the game to a family.
void BuildWelcomeScene(Scene& scene);

} // namespace Quillane
