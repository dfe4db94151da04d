/*
 * Runs a component's lifecycle hooks and starts its tasks. Engine and GameObject call the Run
 * methods, which test the state flags and send each hook through Guarded, so that an exception is
 * logged and the frame goes on. The flags form a chain: OnEnable and Start need Awake to have been
 * called, and Update and LateUpdate need Start. Tasks are registered with the engine's scheduler
 * under the component's pointer, which is also the key for stopping them.
 */
#include "platform/core/Component.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Quillane {

namespace {

Task DelayedCall(double seconds, std::function<void()> fn) {
    co_await WaitSeconds{seconds};
    fn();
}

// Keeps to its own schedule (delay, delay + period, ...) instead of drifting by a frame each call;
// at most one call per frame, skipping periods a long frame jumped over.
Task RepeatingCall(double delay, double period, std::function<void()> fn) {
    // Absorbs rounding in summed times: ten steps of 0.1 add up to slightly less than 1 but still
    // count as 1.
    constexpr double tolerance = 1e-9;
    double due = Time::time() + delay;
    co_await WaitUntil{[&due] { return Time::time() + tolerance >= due; }};
    for (;;) {
        fn();
        if (period <= 0) {
            // With no positive period the loop below could never move due past the current time,
            // so this case waits a frame instead.
            co_await WaitFrames{1};
            continue;
        }
        // With period 1, due 1 and a clock already at 3.5, due moves through 2 and 3 to 4, so one
        // call stands for all the missed ones.
        do
            due += period;
        while (due <= Time::time() + tolerance);
        co_await WaitUntil{[&due] { return Time::time() + tolerance >= due; }};
    }
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

Component::~Component() = default;

Transform& Component::transform() const {
    return _gameObject->transform();
}

const std::string& Component::name() const {
    return _gameObject->name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Must change before RunEnable, which reads it through isActiveAndEnabled.
    _enabled = enabled;
    if (enabled) {
        RunEnable();
    } else {
        RunDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject->activeInHierarchy();
}

TaskHandle Component::StartTask(Task task) {
    return StartTaskKeeping(std::move(task), nullptr);
}

TaskHandle Component::StartTaskKeeping(Task task, std::shared_ptr<void> keepAlive) {
    if (_destroyed || !_gameObject->activeInHierarchy()) {
        Log::Error("A task cannot start on '{}': the object is inactive or destroyed", name());
        return {};
    }
    return Engine::Current().tasks().Start(this, std::move(task), std::move(keepAlive));
}

void Component::StopAllTasks() {
    if (Engine* engine = Engine::TryCurrent()) engine->tasks().StopAll(this);
}

TaskHandle Component::Invoke(double seconds, std::function<void()> fn) {
    return StartTask(DelayedCall(seconds, std::move(fn)));
}

TaskHandle Component::InvokeRepeating(double delay, double period, std::function<void()> fn) {
    return StartTask(RepeatingCall(delay, period, std::move(fn)));
}

// typeid(*this) yields the dynamic type, so the log names the derived class.
template <typename F> void Component::Guarded(const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{} of {} on '{}' failed: {}", hook, TypeName(typeid(*this)), name(), error.what());
    } catch (...) {
        Log::Error("{} of {} on '{}' failed", hook, TypeName(typeid(*this)), name());
    }
}

void Component::RunAwake() {
    if (_awoken || _destroyed) return;
    // Set before the hook, so a nested call cannot run Awake twice and a throwing Awake is not
    // tried again.
    _awoken = true;
    Guarded("Awake", [this] { Awake(); });
}

void Component::RunEnable() {
    // Awake may have disabled the component or deactivated its object, so the state is tested
    // afresh.
    if (_enableCalled || !_awoken || !isActiveAndEnabled()) return;
    _enableCalled = true;
    Guarded("OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
    // Pairs OnDisable with an earlier OnEnable; a component that never got one is skipped.
    if (!_enableCalled) return;
    _enableCalled = false;
    Guarded("OnDisable", [this] { OnDisable(); });
}

void Component::RunStart() {
    if (_started || !_awoken || !isActiveAndEnabled()) return;
    _started = true;
    Guarded("Start", [this] { Start(); });
}

void Component::RunUpdate() {
    // Tested at the moment of the call, so a component disabled by another's Update earlier in the
    // frame is passed over.
    if (_started && isActiveAndEnabled()) Guarded("Update", [this] { Update(); });
}

void Component::RunLateUpdate() {
    if (_started && isActiveAndEnabled()) Guarded("LateUpdate", [this] { LateUpdate(); });
}

void Component::RunDestroy() {
    if (_destroyed) return;
    // Set before OnDestroy, so a task started from that hook is refused.
    _destroyed = true;
    _destroyRequested = true;
    if (_awoken) Guarded("OnDestroy", [this] { OnDestroy(); });
}

void Component::RunFocus(bool hasFocus) {
    if (_awoken && isActiveAndEnabled()) Guarded("OnApplicationFocus", [&] { OnApplicationFocus(hasFocus); });
}

void Component::RunPause(bool paused) {
    if (_awoken && isActiveAndEnabled()) Guarded("OnApplicationPause", [&] { OnApplicationPause(paused); });
}

void Component::RunQuit() {
    if (_awoken && isActiveAndEnabled()) Guarded("OnApplicationQuit", [this] { OnApplicationQuit(); });
}

} // namespace Quillane
