#pragma once

namespace Quillane {

class Scene;

// "LevelMenu": the levels of LevelMenu::LevelType as a scrolling row of cards under the type's cover.
void BuildLevelMenuScene(Scene& scene);

} // namespace Quillane
