#pragma once

namespace Quillane {

class Scene;

// Builds the letter tracing scene: the ruled lines, the letter of the level to trace, the cursor, the
// inks panel, the start-over and home buttons, and Fenouil, who cheers at the end.
void BuildWritingLettersScene(Scene& scene);

} // namespace Quillane
