#pragma once

namespace Quillane {

class Scene;

// The scene "VideoMessage": the child holds the record button to film a message for the family.
void BuildVideoMessageScene(Scene& scene);

} // namespace Quillane
