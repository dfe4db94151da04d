/*
 * Reuses the overlay if one exists, otherwise loads its scene additively so that the scene holding
 * this loader stays in place.
 */
#include "menus/OverlayMenuLoader.h"

#include "app/SceneLabel.h"
#include "menus/OverlayMenu.h"
#include "platform/core/SceneManager.h"

namespace Quillane {

void OverlayMenuLoader::Awake() {
    if (OverlayMenu* overlay = OverlayMenu::Current()) {
        overlay->Show();
        overlay->ShowCloseButton();
        return;
    }
    SceneManager::LoadScene(SceneLabel::OverlayMenu, LoadSceneMode::Additive);
}

} // namespace Quillane
