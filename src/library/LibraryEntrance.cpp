#include "library/LibraryEntrance.h"

#include "app/ChangeSceneButton.h"
#include "app/Palette.h"
#include "app/SceneLabel.h"
#include "app/ShellUi.h"
#include "backend/Account.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"

#include <string>

namespace Quillane {

Button& BuildLibraryEntrance(Transform& parent, Vector2 position) {
    Button& button =
        ShellUi::CreateButton(parent, "LibraryButton", "Les livres", Palette::Violet, position, {320, 96});
    button.gameObject().AddComponent<ChangeSceneButton>().sceneName = std::string(SceneLabel::LibraryHome);
    // The library's actions answer a signed-in family only: a guest does not see the way there.
    button.gameObject().SetActive(Account::Singleton().HasSession);
    return button;
}

} // namespace Quillane
