#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"
#include "platform/core/LoadSceneMode.h"

namespace Quillane {

class Scene;

// Scene loading of the current Engine (see SceneSystem for the rules).
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Returns the build index (registration order, from 0). Registering a name again replaces its builder.
    static int RegisterScene(std::string name, Builder builder);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(std::string_view name);
    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneAt(int index);
    static int sceneCount();
    static int sceneCountInBuildSettings();
    static std::string GetSceneNameByBuildIndex(int buildIndex);
    static Scene& persistentScene();

    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();
};

} // namespace Quillane
