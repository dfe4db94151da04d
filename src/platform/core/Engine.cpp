/*
 * Runs the engine frame by frame and owns the time, input, tasks and scenes it uses. Step lists
 * the components once, then runs their hooks with tasks and stage events in between. Destroy
 * requests made meanwhile are only queued, and EndFrame carries them out, which is what keeps the
 * listed pointers usable. Engines can nest: each remembers the one that was current before it and
 * restores it when destroyed, so they have to be destroyed in reverse order of creation.
 */
#include "platform/core/Engine.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Quillane {

namespace {
Engine* s_current = nullptr;
// Destroy handlers and scene-loaded handlers may ask for more of the same: bounded per frame.
constexpr int MaxEndOfFramePasses = 16;
} // namespace

// Backs inFrame(). A counter rather than a flag, so a notification sent from inside Step does not
// end the frame's scope early; the destructor lowers it on exceptions too.
struct Engine::DispatchScope {
    explicit DispatchScope(Engine& engine) : _engine(engine) { ++_engine._dispatchDepth; }
    ~DispatchScope() { --_engine._dispatchDepth; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    Engine& _engine;
};

Engine::Engine() : _tasks(std::make_unique<TaskScheduler>(_time)), _previous(s_current) {
    // Comes before the SceneSystem is made, so whatever its constructor calls already finds this
    // engine as current.
    s_current = this;
    _scenes = std::make_unique<SceneSystem>(*this);
}

Engine::~Engine() {
    _shuttingDown = true;
    {
        DispatchScope scope(*this);
        _scenes->DestroyAll();
        _tasks->StopEverything();
    }
    // Both go while s_current still points here, and scenes before tasks, so a component's
    // destructor can still call StopAllTasks.
    _scenes.reset();
    _tasks.reset();
    s_current = _previous;
}

Engine& Engine::Current() {
    if (!s_current) throw std::logic_error("no Engine is running");
    return *s_current;
}

Engine* Engine::TryCurrent() {
    return s_current;
}

std::vector<Component*> Engine::AllComponents() const {
    std::vector<Component*> components;
    for (Scene* scene : _scenes->allScenes()) {
        for (const auto& object : scene->objects()) {
            for (const auto& component : object->components())
                components.push_back(component.get());
        }
    }
    return components;
}

void Engine::Step(double deltaSeconds) {
    DispatchScope scope(*this);
    _time.BeginFrame(deltaSeconds);
    _input.BeginFrame();
    stage(FrameStage::EarlyUpdate).Invoke();

    // The components of the frame's start: one added during this frame starts next frame. Nothing is
    // freed before the end of the frame, so the pointers stay valid.
    const std::vector<Component*> components = AllComponents();
    // Each Start that is due runs before the first Update. A component first enabled later in the
    // frame gets Start next frame, and its updates wait for that.
    for (Component* component : components)
        component->RunStart();
    for (Component* component : components)
        component->RunUpdate();
    _tasks->Run(TaskPhase::AfterUpdate);
    stage(FrameStage::Physics).Invoke();
    for (Component* component : components)
        component->RunLateUpdate();
    stage(FrameStage::Render).Invoke();
    _tasks->Run(TaskPhase::EndOfFrame);
    stage(FrameStage::EndOfFrame).Invoke();
    EndFrame();
}

void Engine::EndFrame() {
    _scenes->AdvanceAsync();
    // Destroy handlers can request scene loads and loads can queue destroys, so the two alternate
    // until ApplyPending returns false.
    for (int pass = 0; pass < MaxEndOfFramePasses; ++pass) {
        FlushDestroys();
        if (!_scenes->ApplyPending()) break;
    }
}

void Engine::FlushDestroys() {
    for (int pass = 0; pass < MaxEndOfFramePasses; ++pass) {
        if (_destroyObjects.empty() && _destroyComponents.empty()) return;
        // Moved out first, because handlers may queue more destroys while this list is walked;
        // those components wait for the next pass.
        const auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (const auto& ref : components) {
            if (Component* component = ref.get()) DestroyNow(*component);
        }
        const auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (const auto& ref : objects) {
            // An object may be gone by now, freed with the tree of another one in the list.
            if (GameObject* object = ref.get()) DestroyNow(*object);
        }
    }
}

void Engine::RequestDestroy(GameObject& object) {
    if (object.IsDestroyRequested()) return;
    // Marks the whole subtree, so a later request for a child or one of its components returns
    // early.
    object.MarkDestroyRequested();
    _destroyObjects.emplace_back(object);
}

void Engine::RequestDestroy(Component& component) {
    if (component.IsDestroyRequested()) return;
    component._destroyRequested = true;
    _destroyComponents.emplace_back(component);
}

namespace {
// Puts each parent ahead of its children; the release loop in DestroyNow walks the result
// backwards and depends on this order.
void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (int i = 0; i < object.transform().childCount(); ++i)
        CollectTree(object.transform().GetChild(i).gameObject(), out);
}
} // namespace

void Engine::DestroyNow(GameObject& object) {
    object.MarkDestroyRequested();
    // OnDisable and OnDestroy handlers may add children; the tree is read again before each step.
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    // Tasks stop across the whole tree before the first hook runs.
    for (GameObject* o : tree) {
        for (const auto& component : o->components())
            _tasks->StopAll(component.get());
    }
    for (GameObject* o : tree) {
        // Indexed with the size read each time, since a hook may add a component and reallocate
        // the vector.
        for (std::size_t i = 0; i < o->components().size(); ++i)
            o->components()[i]->RunDisable();
    }
    tree.clear();
    CollectTree(object, tree);
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component& component = *o->components()[i];
            // Repeated for tasks and components that the OnDisable hooks added; RunDisable does
            // nothing for those already disabled.
            _tasks->StopAll(&component);
            component.RunDisable();
            component.RunDestroy();
        }
    }
    tree.clear();
    CollectTree(object, tree);
    // The parent survives, so its child list must drop this Transform before it is freed.
    if (Transform* parent = object.transform().parent()) std::erase(parent->_children, &object.transform());
    object.transform()._parent = nullptr;
    // Children first, so each object's parent outlives it.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it)
        (*it)->scene().Release(**it).reset();
}

void Engine::DestroyNow(Component& component) {
    // The Transform lives as long as its object, which reaches it through a plain pointer.
    if (&component == &component.gameObject().transform()) return;
    component._destroyRequested = true;
    _tasks->StopAll(&component);
    component.RunDisable();
    component.RunDestroy();
    component.gameObject().RemoveComponent(component);
}

void Engine::NotifyFocus(bool hasFocus) {
    DispatchScope scope(*this);
    // Comes before the hooks, so they run after held input has been released.
    if (!hasFocus) _input.ReleaseAll();
    for (Component* component : AllComponents())
        component->RunFocus(hasFocus);
    focusChanged.Invoke(hasFocus);
}

void Engine::NotifyPause(bool paused) {
    DispatchScope scope(*this);
    for (Component* component : AllComponents())
        component->RunPause(paused);
    pauseChanged.Invoke(paused);
}

void Engine::NotifyQuit() {
    // A second notification is ignored, so the quit hooks run once per engine.
    if (_isQuitting) return;
    DispatchScope scope(*this);
    _isQuitting = true;
    for (Component* component : AllComponents())
        component->RunQuit();
    quitting.Invoke();
}

void Engine::NotifyLowMemory() {
    DispatchScope scope(*this);
    lowMemory.Invoke();
}

void Engine::SetScreenSize(int width, int height) {
    // Keeps both dimensions positive; a rejected call leaves the previous size in place.
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size {}x{} ignored", width, height);
        return;
    }
    _screenWidth = width;
    _screenHeight = height;
}

} // namespace Quillane
