/*
 * Passes a scene name on unchanged; the flag picks the route, through Loading or straight to
 * SceneManager.
 */
#include "app/SceneLoader.h"

#include "app/Loading.h"
#include "platform/core/SceneManager.h"

namespace Quillane {

void SceneLoader::LoadScene(std::string_view sceneName, bool showsLoading) {
    if (showsLoading)
        Loading::LoadScene(sceneName);
    else
        SceneManager::LoadScene(sceneName);
}

} // namespace Quillane
