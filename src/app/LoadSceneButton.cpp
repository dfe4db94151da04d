#include "app/LoadSceneButton.h"

#include "app/SceneLoader.h"
#include "platform/core/Ref.h"
#include "platform/gui/Button.h"

namespace Quillane {

void LoadSceneButton::Start() {
    if (auto* button = GetComponent<Button>())
        // The button may outlive this component: the handle goes empty with it.
        button->onClick.Subscribe([self = Ref<LoadSceneButton>(*this)] {
            if (self) SceneLoader::LoadScene(self->sceneToLoad, self->usesLoadingScreen);
        });
}

} // namespace Quillane
