#pragma once

namespace Quillane {

class Scene;

// "ProfileProgression": the parents' dashboard, one child at a time, on five pages (overview,
// activities, advice, about).
void BuildProfileProgressionScene(Scene& scene);

} // namespace Quillane
