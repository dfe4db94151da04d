#pragma once

namespace Quillane {

class Scene;

// "Loading": drawn over the scene below, the child's animal above a bar that fills.
void BuildLoadingScene(Scene& scene);

} // namespace Quillane
