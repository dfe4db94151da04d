#pragma once

#include "platform/core/Component.h"

#include <string_view>

namespace Quillane {

// Loads a scene directly or through the loading screen; menus and buttons share it.
class SceneLoader : public Component {
public:
    static void LoadScene(std::string_view sceneName, bool showsLoading);
    static void LoadSceneWithLooading(std::string_view sceneName) { LoadScene(sceneName, true); }
    static void LoadSceneWithoutLooading(std::string_view sceneName) { LoadScene(sceneName, false); }
};

} // namespace Quillane
