#include "app/ChangeSceneButton.h"

#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"

namespace Quillane {

void ChangeSceneButton::Start() {
    if (auto* button = GetComponent<Button>())
        button->onClick.Subscribe([this] { SceneManager::LoadScene(sceneName); });
}

} // namespace Quillane
