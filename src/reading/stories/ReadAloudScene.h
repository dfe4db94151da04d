#pragma once

namespace Quillane {

class Scene;

// The scene "ReadAloud": a story read aloud, page by page.
void BuildReadAloudScene(Scene& scene);

} // namespace Quillane
