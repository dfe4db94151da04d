#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Task.h"
#include "platform/core/TaskHandle.h"

namespace Quillane {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. Made by GameObject::AddComponent; the constructor runs
// before the component is attached, so it must not reach gameObject(): do that in Awake.
//
// Lifecycle: Awake once, when the object is first active (at AddComponent, or after the whole
// scene is built for scene contents); OnEnable each time it becomes active and enabled; Start
// once before its first Update (a component added during a frame starts the next frame); Update
// and LateUpdate each frame while active and enabled; OnDisable when it stops being active and
// enabled; OnDestroy once at its destruction (end of the frame of Destroy), for an awoken component.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Destroy has been called on it or on its object; it still works until the end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Shortcuts to the object's components (defined in GameObject.h).
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // Tasks stop (their frames destroyed) when this component is destroyed, when its object stops
    // being active, or on StopAllTasks; disabling the component alone does not stop them. A task
    // cannot start on an inactive object (error logged, empty handle).
    TaskHandle StartTask(Task task);
    // Starts the Task a callable returns and keeps the callable alive as long as the task (so a
    // capturing lambda coroutine is safe).
    template <typename F>
    requires std::is_invocable_r_v < Task, std::decay_t<F>
    & > TaskHandle StartTask(F&& routine) {
        auto callable = std::make_shared<std::decay_t<F>>(std::forward<F>(routine));
        Task task = (*callable)();
        return StartTaskKeeping(std::move(task), std::move(callable));
    }
    void StopAllTasks();
    // Calls fn once after the given scaled seconds; Stop() on the handle cancels it.
    TaskHandle Invoke(double seconds, std::function<void()> fn);
    // Calls fn after delay, then every period seconds (scaled), until stopped. A period of 0 or
    // less repeats once per frame.
    TaskHandle InvokeRepeating(double delay, double period, std::function<void()> fn);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;

    TaskHandle StartTaskKeeping(Task task, std::shared_ptr<void> keepAlive);

    // Engine-side lifecycle steps; each calls the hook at most when due and logs a hook's exception.
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestroy();
    void RunFocus(bool hasFocus);
    void RunPause(bool paused);
    void RunQuit();
    template <typename F> void Guarded(const char* hook, F&& call);

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false; // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _destroyRequested = false;
    bool _destroyed = false;
};

} // namespace Quillane

#include "platform/core/GameObject.h"
