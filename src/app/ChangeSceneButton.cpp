#include "app/ChangeSceneButton.h"

#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"

namespace Quillane {

void ChangeSceneButton::Start() {
    if (auto* button = GetComponent<Button>())
        // The button may outlive this component: the handle goes empty with it.
        button->onClick.Subscribe([self = Ref<ChangeSceneButton>(*this)] {
            if (self) SceneManager::LoadScene(self->sceneName);
        });
}

} // namespace Quillane
