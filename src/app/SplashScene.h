#pragma once

namespace Quillane {

class Scene;

// The first scene: the splash video, then "Home".
void BuildSplashScene(Scene& scene);

} // namespace Quillane
