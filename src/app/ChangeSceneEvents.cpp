/*
 * Passes the scene name straight to SceneManager, bypassing the loading screen.
 */
#include "app/ChangeSceneEvents.h"

#include "platform/core/SceneManager.h"

namespace Quillane {

void ChangeSceneEvents::ChangeScene(std::string_view sceneName) {
    SceneManager::LoadScene(sceneName);
}

} // namespace Quillane
