#pragma once

namespace Quillane {

class Scene;

// What a scene does with the overlay menu.
enum class EOverlayPlacement {
    Shown,              // the menu's button on top of the scene (OverlayMenuLoader)
    ShownWithoutButton, // there, but the scene has its own way out (the loader and HideOverlayCloseButton)
    Hidden,             // no menu over the scene (HideOverlayMenu)
    None,               // a scene loaded on top of another: the one below decides
};

// Adds to a built scene the helpers of its placement, on an object of their own.
void PlaceOverlayMenu(Scene& scene, EOverlayPlacement placement);

} // namespace Quillane
