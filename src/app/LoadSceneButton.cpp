#include "app/LoadSceneButton.h"

#include "app/SceneLoader.h"
#include "platform/gui/Button.h"

namespace Quillane {

void LoadSceneButton::Start() {
    if (auto* button = GetComponent<Button>())
        button->onClick.Subscribe([this] { SceneLoader::LoadScene(sceneToLoad, usesLoadingScreen); });
}

} // namespace Quillane
