#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Quillane {

class Scene;
class Transform;

// A named object of a scene: an active flag, a layer, a Transform and the components it owns.
// Objects are made with Create and destroyed with Destroy (deferred to the end of the frame).
//
// Wiring before Awake: components added to an active object wake at once; to set fields first,
// create the object inactive (SetActive(false)), add and wire, then SetActive(true). Objects a scene
// builder makes wake only after the whole builder has run.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // Into the scene being built when called from a scene builder (or an Awake it triggers), else
    // into the active scene.
    static GameObject& Create(std::string name);
    static GameObject& Create(std::string name, Scene& scene);
    // Same, with a Transform subclass (a RectTransform) in place of the plain Transform.
    template <typename TTransform>
    requires std::derived_from<TTransform, Transform>
    static GameObject& CreateWithTransform(std::string name, Scene* scene = nullptr) {
        return CreateInternal(std::move(name), scene, std::make_unique<TTransform>());
    }

    // Deferred to the end of the frame; destroys the children too. The object keeps working until then.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component); // a Transform cannot be destroyed alone
    // Moves a root object (with its children) to the persistent scene, kept across scene loads.
    static void DontDestroyOnLoad(GameObject& object);
    // The first active object with that name in the loaded scenes and the persistent scene.
    static GameObject* Find(std::string_view name);
    template <typename T> static T* FindObjectOfType(bool includeInactive = false);
    template <typename T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    void SetActive(bool active);
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    bool IsDestroyRequested() const { return _destroyRequested; }

    Transform& transform() const { return *_transform; }
    Scene& scene() const { return *_scene; }

    template <typename T, typename... Args>
    requires std::derived_from<T, Component> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth-first; inactive objects are skipped unless asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <typename T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Visits the components of this object and its descendants (depth-first); stops when visit returns true.
    void VisitInChildren(bool includeInactive, const std::function<bool(Component&)>& visit) const;
    void VisitInParents(const std::function<bool(Component&)>& visit) const;
    // Visits every object of the loaded scenes and the persistent scene; stops when visit returns true.
    static void VisitAll(bool includeInactive, const std::function<bool(GameObject&)>& visit);

private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    friend class SceneSystem;

    GameObject(std::string name, Scene& scene, std::unique_ptr<Transform> transform);
    static GameObject& CreateInternal(std::string name, Scene* scene, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy here and below, running the enable/disable steps that follow.
    void RefreshActive();
    // Awake/OnEnable of the components due (object active, scene built).
    void WakeComponents();
    void SleepComponents();
    void MoveToScene(Scene& scene);
    void MarkDestroyRequested();
    void RemoveComponent(Component& component);

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    Scene* _scene;
    Transform* _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

template <typename T> T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitInChildren(includeInactive, [&](Component& c) { return (found = dynamic_cast<T*>(&c)) != nullptr; });
    return found;
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitInChildren(includeInactive, [&](Component& c) {
        if (auto* match = dynamic_cast<T*>(&c)) found.push_back(match);
        return false;
    });
    return found;
}

template <typename T> T* GameObject::GetComponentInParent() const {
    T* found = nullptr;
    VisitInParents([&](Component& c) { return (found = dynamic_cast<T*>(&c)) != nullptr; });
    return found;
}

template <typename T> T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    VisitAll(includeInactive,
             [&](GameObject& object) { return (found = object.GetComponent<T>()) != nullptr; });
    return found;
}

template <typename T> std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    VisitAll(includeInactive, [&](GameObject& object) {
        for (T* match : object.GetComponents<T>())
            found.push_back(match);
        return false;
    });
    return found;
}

template <typename T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

} // namespace Quillane

#include "platform/core/Transform.h"
