#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/InputSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"
#include "platform/core/TaskScheduler.h"
#include "platform/core/TimeSystem.h"

namespace Quillane {

class Component;
class GameObject;

// Points of the frame where other modules plug in (render, physics, polling) without core
// depending on them. Each is an Event<> run in subscription order.
enum class FrameStage {
    EarlyUpdate, // after input, before Update (event system, network polling)
    Physics,     // after Update and its tasks, before LateUpdate
    Render,      // after LateUpdate
    EndOfFrame,  // after the end-of-frame tasks, before the deferred destroys
    Count
};

// One run of the engine: scenes, time, input, tasks, the deferred-destroy list and the application
// state. The static facades (SceneManager, Time, Input, Application, Screen, GameObject::Find...)
// reach the Engine made last that is still alive. Tests make a fresh Engine per test.
//
// One frame (Step): time and input → Start of the components due → Update → tasks → Physics stage →
// LateUpdate → Render stage → end-of-frame tasks → EndOfFrame stage → deferred destroys → scene loads.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when no Engine is alive.
    static Engine& Current();
    static Engine* TryCurrent();

    void Step(double deltaSeconds);
    // True inside Step and inside the platform notifications.
    bool inFrame() const { return _dispatchDepth > 0; }
    // True while the Engine is being destroyed: scene loads are ignored then.
    bool shuttingDown() const { return _shuttingDown; }

    TimeSystem& time() { return _time; }
    InputSystem& input() { return _input; }
    SceneSystem& scenes() { return *_scenes; }
    TaskScheduler& tasks() { return *_tasks; }
    Event<>& stage(FrameStage stage) { return _stages[static_cast<std::size_t>(stage)]; }

    // Platform notifications: component hooks first, then the Application events.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    void NotifyQuit();
    void NotifyLowMemory();

    void SetScreenSize(int width, int height);
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    void SetScreenDpi(float dpi) { _screenDpi = dpi; }
    float screenDpi() const { return _screenDpi; }

    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    bool isQuitting() const { return _isQuitting; }
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
    Event<> lowMemory;

    // Deferred destruction (GameObject::Destroy); run at the end of the frame.
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    // Destroys now: OnDisable of the whole subtree, then OnDestroy, then frees it. Never during a frame
    // (Update loops hold the components): the engine calls these at the end of the frame and on unloads.
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

private:
    struct DispatchScope;
    std::vector<Component*> AllComponents() const;
    void FlushDestroys();
    void EndFrame();

    TimeSystem _time;
    InputSystem _input;
    std::unique_ptr<TaskScheduler> _tasks;
    std::unique_ptr<SceneSystem> _scenes;
    std::array<Event<>, static_cast<std::size_t>(FrameStage::Count)> _stages;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    int _dispatchDepth = 0;
    int _screenWidth = 1280;
    int _screenHeight = 800;
    float _screenDpi = 160;
    bool _quitRequested = false;
    bool _isQuitting = false;
    bool _shuttingDown = false;
    Engine* _previous;
};

} // namespace Quillane
