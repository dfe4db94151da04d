#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"
#include "platform/core/LoadSceneMode.h"
#include "platform/core/Scene.h"

namespace Quillane {

class Engine;

// The engine's scenes: the registry of builders, the loaded scenes, the active one and the
// persistent scene. A load or unload asked outside a frame happens at once; asked during a frame it
// happens at the end of that frame, after the deferred destroys. A name that is not registered is
// reported as an error and changes nothing. The start-up scene "Untitled" (build index -1) is loaded
// and active until the first Single load.
class SceneSystem {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneSystem(Engine& engine);
    ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    int RegisterScene(std::string name, Builder builder);
    void LoadScene(std::string_view name, LoadSceneMode mode);
    void LoadScene(int buildIndex, LoadSceneMode mode);
    // An unknown name gives an operation that never progresses.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    // The last loaded scene cannot be unloaded (error logged).
    void UnloadScene(std::string_view name);

    Scene& activeScene() const { return *_active; }
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneAt(int index) const;
    int sceneCount() const { return static_cast<int>(_loaded.size()); }
    int sceneCountInBuildSettings() const { return static_cast<int>(_registry.size()); }
    std::string GetSceneNameByBuildIndex(int buildIndex) const;
    int BuildIndexOf(std::string_view name) const;
    Scene& persistentScene() const { return *_persistent; }
    // Where GameObject::Create(name) puts a new object.
    Scene& creationScene() const;
    // The loaded scenes, then the persistent scene.
    std::vector<Scene*> allScenes() const;

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    // End of frame, once: moves the asynchronous loads on (an allowed one at 0.9 is queued to activate).
    void AdvanceAsync();
    // End of frame: applies the queued loads and unloads. Returns true when something was applied.
    bool ApplyPending();
    // Engine teardown: destroys every scene's objects.
    void DestroyAll();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    struct Pending {
        enum class Kind { Load, Unload } kind;
        int buildIndex;
        LoadSceneMode mode;
        std::string name; // for an unload
        std::shared_ptr<AsyncOperation> operation;
    };

    void Apply(const Pending& pending);
    void Load(int buildIndex, LoadSceneMode mode);
    void Unload(Scene& scene);
    void Request(Pending pending);

    Engine& _engine;
    std::vector<Entry> _registry;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    std::vector<Scene*> _building;
    std::vector<Pending> _pending;
    bool _applying = false;
    struct AsyncLoad {
        std::shared_ptr<AsyncOperation> operation;
        int buildIndex;
        LoadSceneMode mode;
    };
    std::vector<AsyncLoad> _async;
};

} // namespace Quillane
