#pragma once

namespace Quillane {

class Scene;

// The scene "OverlayMenu", loaded on top of the first scene that shows the menu: its round button in
// the top-right corner, the menu (home, help, credits, log-out, the activities' carousel), the
// guest's log-out confirmation and the credits, on a canvas above every scene's own.
void BuildOverlayMenuScene(Scene& scene);

} // namespace Quillane
