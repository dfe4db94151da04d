/*
 * Activates one of the two menus and deactivates the other, skipping a reference that yields no
 * object.
 */
#include "games/introduction/GamesIntroductionMenus.h"

#include "platform/core/GameObject.h"

namespace Quillane {

void GamesIntroductionMenus::Show(bool selection) {
    if (GameObject* menu = selectionMenu.get()) menu->SetActive(selection);
    if (GameObject* menu = methodologyMenu.get()) menu->SetActive(!selection);
}

} // namespace Quillane
