/*
 * Turns load and unload requests into changes to the list of loaded scenes. Public calls check the
 * name or index, then Request either applies the work at once or queues it in _pending for
 * ApplyPending; asynchronous loads wait in _async until AdvanceAsync moves them to the same queue.
 * Apply then runs Load or Unload, which share _loaded, _active and _building. Requests carry a
 * build index or a scene name rather than a Scene pointer, so a queued one stays meaningful if
 * scenes change before it runs.
 */
#include "platform/core/SceneSystem.h"

#include <algorithm>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Quillane {

namespace {
// The asynchronous load reaches the point where only activation is left in three frames.
constexpr float ReadyProgress = 0.9f;
constexpr float ProgressPerFrame = 0.3f;
// Loads that ask for further loads are followed this many times at once, the rest at the next frame's end.
constexpr int MaxChainedLoads = 16;
} // namespace

SceneSystem::SceneSystem(Engine& engine)
    : _engine(engine), _persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    // The persistent scene stays out of _loaded, so a Single load does not unload it and
    // sceneCount does not count it.
    _persistent->_loaded = true;
    auto startup = std::make_unique<Scene>("Untitled", -1);
    startup->_loaded = true;
    _active = startup.get();
    _loaded.push_back(std::move(startup));
}

SceneSystem::~SceneSystem() = default;

int SceneSystem::RegisterScene(std::string name, Builder builder) {
    const int existing = BuildIndexOf(name);
    if (existing >= 0) {
        // Replaced in place, so the index handed out earlier stays valid and a load already queued
        // under it uses the new builder.
        _registry[static_cast<std::size_t>(existing)].builder = std::move(builder);
        return existing;
    }
    _registry.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(_registry.size()) - 1;
}

int SceneSystem::BuildIndexOf(std::string_view name) const {
    const auto found =
        std::find_if(_registry.begin(), _registry.end(), [&](const Entry& e) { return e.name == name; });
    return found == _registry.end() ? -1 : static_cast<int>(found - _registry.begin());
}

std::string SceneSystem::GetSceneNameByBuildIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return {};
    return _registry[static_cast<std::size_t>(buildIndex)].name;
}

void SceneSystem::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int buildIndex = BuildIndexOf(name);
    if (buildIndex < 0) {
        Log::Error("Scene '{}' couldn't be loaded: it is not in the build list", name);
        return;
    }
    Request({Pending::Kind::Load, buildIndex, mode, {}, nullptr});
}

void SceneSystem::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index {} couldn't be loaded: it is not in the build list", buildIndex);
        return;
    }
    Request({Pending::Kind::Load, buildIndex, mode, {}, nullptr});
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    const int buildIndex = BuildIndexOf(name);
    if (buildIndex < 0) {
        Log::Error("Scene '{}' couldn't be loaded: it is not in the build list", name);
        return operation;
    }
    _async.push_back({operation, buildIndex, mode});
    return operation;
}

void SceneSystem::UnloadScene(std::string_view name) {
    if (!GetSceneByName(name)) {
        Log::Error("Scene '{}' couldn't be unloaded: it is not loaded", name);
        return;
    }
    Request({Pending::Kind::Unload, -1, LoadSceneMode::Additive, std::string(name), nullptr});
}

void SceneSystem::Request(Pending pending) {
    if (_engine.shuttingDown()) return;
    // A load asked while another is being applied (from an Awake or a sceneLoaded handler) waits for it.
    if (_engine.inFrame() || _applying) {
        _pending.push_back(std::move(pending));
        return;
    }
    _applying = true;
    Apply(pending);
    // Applying the first request may queue more; each pass takes one batch of them, and whatever
    // is left after 16 passes stays in _pending.
    for (int pass = 0; pass < MaxChainedLoads && ApplyPending(); ++pass) {
    }
    _applying = false;
}

bool SceneSystem::SetActiveScene(Scene& scene) {
    // Compared by address: the persistent scene is not in the list and a scene still being built
    // is not marked loaded, so both are refused.
    const bool loaded =
        std::any_of(_loaded.begin(), _loaded.end(), [&](const auto& s) { return s.get() == &scene; });
    if (!loaded || !scene.isLoaded()) {
        Log::Error("Scene '{}' cannot be made active: it is not loaded", scene.name());
        return false;
    }
    _active = &scene;
    return true;
}

Scene* SceneSystem::GetSceneByName(std::string_view name) const {
    const auto found =
        std::find_if(_loaded.begin(), _loaded.end(), [&](const auto& s) { return s->name() == name; });
    return found == _loaded.end() ? nullptr : found->get();
}

Scene* SceneSystem::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return _loaded[static_cast<std::size_t>(index)].get();
}

Scene& SceneSystem::creationScene() const {
    if (!_building.empty()) return *_building.back();
    return _active ? *_active : *_persistent;
}

std::vector<Scene*> SceneSystem::allScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _loaded)
        scenes.push_back(scene.get());
    scenes.push_back(_persistent.get());
    return scenes;
}

void SceneSystem::AdvanceAsync() {
    for (auto it = _async.begin(); it != _async.end();) {
        AsyncOperation& operation = *it->operation;
        operation._progress = std::min(ReadyProgress, operation._progress + ProgressPerFrame);
        // With allowSceneActivation off, the entry stays in _async at 0.9 and is tested again on
        // each call.
        if (operation._progress >= ReadyProgress && operation.allowSceneActivation) {
            _pending.push_back({Pending::Kind::Load, it->buildIndex, it->mode, {}, it->operation});
            it = _async.erase(it);
        } else {
            ++it;
        }
    }
}

bool SceneSystem::ApplyPending() {
    if (_pending.empty()) return false;
    // The batch is moved out first, because applying a request may append to _pending; those
    // additions wait for the next call.
    const std::vector<Pending> pending = std::move(_pending);
    _pending.clear();
    for (const Pending& request : pending)
        Apply(request);
    return true;
}

void SceneSystem::Apply(const Pending& pending) {
    if (pending.kind == Pending::Kind::Unload) {
        // Looked up now rather than at request time: with two scenes loaded and both unloads
        // queued, the first succeeds and the second is refused as the only one left.
        Scene* scene = GetSceneByName(pending.name);
        if (!scene) {
            Log::Error("Scene '{}' couldn't be unloaded: it is not loaded", pending.name);
        } else if (_loaded.size() <= 1) {
            Log::Error("Scene '{}' couldn't be unloaded: it is the only loaded scene", pending.name);
        } else {
            Unload(*scene);
        }
        return;
    }
    Load(pending.buildIndex, pending.mode);
    if (const auto& operation = pending.operation) {
        // Set before the handlers run, so they see a finished operation; sceneLoaded has already
        // been raised by then.
        operation->_progress = 1;
        operation->_done = true;
        operation->completed.Invoke(*operation);
    }
}

void SceneSystem::Load(int buildIndex, LoadSceneMode mode) {
    // A copy, since the builder may register scenes and reallocate _registry while it runs.
    const Entry entry = _registry[static_cast<std::size_t>(buildIndex)];
    _loaded.push_back(std::make_unique<Scene>(entry.name, buildIndex));
    Scene& scene = *_loaded.back();
    // Objects made while the old scenes go (their OnDestroy) and while this one is built belong here.
    _building.push_back(&scene);
    if (mode == LoadSceneMode::Single) {
        // Made active before the old scenes go, so Unload does not pick a replacement from among
        // them.
        _active = &scene;
        for (;;) {
            const auto old = std::find_if(_loaded.begin(), _loaded.end(),
                                          [&](const auto& s) { return s.get() != &scene; });
            if (old == _loaded.end()) break;
            Unload(**old);
        }
    }
    try {
        if (entry.builder) entry.builder(scene);
    } catch (const std::exception& error) {
        // What was built before the exception is kept, and the scene still wakes and counts as
        // loaded.
        Log::Error("Scene '{}' failed to build: {}", entry.name, error.what());
    }
    // Awake and OnEnable once the whole scene exists, as its builder wired it.
    scene._loaded = true;
    // Handles taken up front, because an Awake may add to or destroy objects in scene._objects
    // while the loop runs.
    std::vector<Ref<GameObject>> objects;
    for (const auto& object : scene._objects)
        objects.emplace_back(*object);
    for (const auto& ref : objects) {
        if (GameObject* object = ref.get(); object && object->activeInHierarchy()) object->WakeComponents();
    }
    _building.pop_back();
    // _building is already popped, so objects created by handlers go to the active scene, which
    // after an Additive load may be a different one.
    sceneLoaded.Invoke(scene, mode);
}

void SceneSystem::Unload(Scene& scene) {
    scene.DestroyAll();
    scene._loaded = false;
    const auto found =
        std::find_if(_loaded.begin(), _loaded.end(), [&](const auto& s) { return s.get() == &scene; });
    // Keeps the Scene alive until the sceneUnloaded handlers return, though it is already off the
    // list.
    std::unique_ptr<Scene> owned = std::move(*found);
    _loaded.erase(found);
    if (_active == &scene) _active = _loaded.empty() ? nullptr : _loaded.front().get();
    sceneUnloaded.Invoke(scene);
}

void SceneSystem::DestroyAll() {
    for (const auto& scene : _loaded)
        scene->DestroyAll();
    // Last, so persistent objects are torn down after those of the loaded scenes.
    _persistent->DestroyAll();
}

} // namespace Quillane
