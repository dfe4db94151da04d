/*
 * Creates objects, tracks whether they are active and holds their components. A scene owns each
 * object, and the Transform, stored as the first component, carries the links to parent and
 * children. _activeInHierarchy caches whether the object and all its ancestors are active; when it
 * changes, the object's own components wake or sleep first, then the children follow. Hooks called
 * on the way may add components or change activity again, so those loops use indexes and read the
 * size each time.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Quillane {

// _transform is a plain pointer, taken before ownership moves into _components.
GameObject::GameObject(std::string name, Scene& scene, std::unique_ptr<Transform> transform)
    : _name(std::move(name)), _scene(&scene), _transform(transform.get()) {
    transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // The Transform (first) goes last: other components' destructors may still read it.
    while (!_components.empty())
        _components.pop_back();
}

GameObject& GameObject::Create(std::string name) {
    return CreateInternal(std::move(name), nullptr, nullptr);
}

GameObject& GameObject::Create(std::string name, Scene& scene) {
    return CreateInternal(std::move(name), &scene, nullptr);
}

GameObject& GameObject::CreateInternal(std::string name, Scene* scene, std::unique_ptr<Transform> transform) {
    // A null scene means the engine's creation scene.
    Scene& target = scene ? *scene : Engine::Current().scenes().creationScene();
    if (!transform) transform = std::make_unique<Transform>();
    GameObject& object = target.Adopt(
        std::unique_ptr<GameObject>(new GameObject(std::move(name), target, std::move(transform))));
    // Waits until the scene has adopted the object, so hooks find it in place.
    object.WakeComponents();
    return object;
}

void GameObject::Destroy(GameObject& object) {
    Engine::Current().RequestDestroy(object);
}

void GameObject::Destroy(Component& component) {
    if (&component == &component.gameObject().transform()) {
        Log::Error("The Transform of '{}' cannot be destroyed alone; destroy the object", component.name());
        return;
    }
    Engine::Current().RequestDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
    // A child moved alone would end up in a different scene from its parent.
    if (object.transform().parent()) {
        Log::Warning("DontDestroyOnLoad only keeps root objects; '{}' has a parent", object.name());
        return;
    }
    object.MoveToScene(Engine::Current().scenes().persistentScene());
}

// Returns the first match in scene order, or null; inactive objects are not found.
GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    VisitAll(false, [&](GameObject& object) {
        if (object.name() != name) return false;
        found = &object;
        return true;
    });
    return found;
}

void GameObject::VisitAll(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    for (Scene* scene : Engine::Current().scenes().allScenes()) {
        const auto& objects = scene->objects();
        // An index survives a visitor that creates an object and so grows this list.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            GameObject& object = *objects[i];
            if (!includeInactive && !object.activeInHierarchy()) continue;
            if (visit(object)) return;
        }
    }
}

void GameObject::VisitInChildren(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    // Returns true once visit asked to stop.
    const std::function<bool(const GameObject&)> walk = [&](const GameObject& object) {
        // Ends the whole branch, since nothing below an inactive object is active in the
        // hierarchy.
        if (!includeInactive && !object._activeInHierarchy) return false;
        for (const auto& component : object._components) {
            if (visit(*component)) return true;
        }
        for (const Transform* child : object._transform->_children) {
            if (walk(child->gameObject())) return true;
        }
        return false;
    };
    walk(*this);
}

void GameObject::VisitInParents(const std::function<bool(Component&)>& visit) const {
    // Begins with the object itself and, unlike the downward walk, takes inactive objects too.
    for (const Transform* t = _transform; t; t = t->parent()) {
        for (const auto& component : t->gameObject()._components) {
            if (visit(*component)) return;
        }
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Under an inactive parent this flag is all that changes; the hooks wait until the parent
    // becomes active.
    _activeSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const Transform* parent = _transform->parent();
    const bool active = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    // Children depend on this cached value and their own flag, so if it has not changed, nothing
    // below needs a refresh.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    if (active) {
        WakeComponents();
    } else {
        SleepComponents();
    }
    // A copy, because hooks may reparent or add children during the loop.
    const std::vector<Transform*> children = _transform->_children;
    for (Transform* child : children)
        child->gameObject().RefreshActive();
}

void GameObject::WakeComponents() {
    // Objects in a scene still being built stay asleep, so Awake does not run on a half-built
    // scene.
    if (!_scene->isLoaded()) return;
    // Awake or OnEnable may deactivate this object; the loop then stops and the remaining
    // components are not woken.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
        Component& component = *_components[i];
        component.RunAwake();
        component.RunEnable();
    }
}

void GameObject::SleepComponents() {
    TaskScheduler& tasks = Engine::Current().tasks();
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // Tasks end before OnDisable, and since the object already counts as inactive, that hook
        // cannot start new ones.
        tasks.StopAll(&component);
        component.RunDisable();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    // A component added to an object already marked for destruction is marked as well, since it
    // will go with it.
    component->_destroyRequested = _destroyRequested;
    Component& added = *component;
    _components.push_back(std::move(component));
    if (_activeInHierarchy && _scene->isLoaded()) {
        added.RunAwake();
        added.RunEnable();
    }
}

void GameObject::MoveToScene(Scene& scene) {
    if (_scene == &scene) return;
    // Ownership passes directly between the scenes, so the object keeps its address and references
    // to it hold.
    scene.Adopt(_scene->Release(*this));
    // An object a scene builder moved away wakes in its new, loaded scene.
    WakeComponents();
    for (Transform* child : _transform->_children)
        child->gameObject().MoveToScene(scene);
}

void GameObject::MarkDestroyRequested() {
    _destroyRequested = true;
    // Components carry their own copy of the flag, which their IsDestroyRequested reads.
    for (const auto& component : _components)
        component->_destroyRequested = true;
    for (const Transform* child : _transform->_children)
        child->gameObject().MarkDestroyRequested();
}

void GameObject::RemoveComponent(Component& component) {
    // Erasing the owning pointer frees the component, so the reference passed in is dangling
    // afterwards.
    std::erase_if(_components, [&](const auto& c) { return c.get() == &component; });
}

} // namespace Quillane
