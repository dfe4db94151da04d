/*
 * Translates a placement into helper components on one new object, with None leaving the scene
 * untouched.
 */
#include "menus/OverlayMenuPlacement.h"

#include "menus/HideOverlayCloseButton.h"
#include "menus/HideOverlayMenu.h"
#include "menus/OverlayMenuLoader.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void PlaceOverlayMenu(Scene& scene, EOverlayPlacement placement) {
    if (placement == EOverlayPlacement::None) return;
    GameObject& object = GameObject::Create("OverlayMenuPlacement", scene);
    if (placement == EOverlayPlacement::Hidden) {
        object.AddComponent<HideOverlayMenu>();
        return;
    }
    object.AddComponent<OverlayMenuLoader>();
    // Added after the loader, whose Awake turns the close button on when the overlay already
    // exists.
    if (placement == EOverlayPlacement::ShownWithoutButton) object.AddComponent<HideOverlayCloseButton>();
}

} // namespace Quillane
