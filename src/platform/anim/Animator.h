#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClipBinding.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Quillane {

// Plays an AnimatorController's states on its object and the objects below it, on the frame loop
// (scaled time × speed). Each step: the state (and the one it fades into) moves on, the events its
// clip crosses are gathered, at most one transition is taken (conditions on the parameters, exit
// time; triggers it reads are consumed), the pose is written, then the events are dispatched
// (AnimationEventRegistry), onStateFinished is raised for non-looping states reaching their end and
// onStateExit for the states left. Nothing is raised from inside Play or a setter: a state left by
// Play is reported at the next step, so a handler may call Play safely.
class Animator : public Component {
public:
    // Starts its default state from the start, parameters at their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

    // A parameter that the controller lacks, or of another type, is logged once and ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Starts the state at normalizedTime (0 = from its start; events at that time fire at the next
    // step) and writes its pose at once, dropping any fade. An unknown state is logged, nothing changes.
    void Play(std::string_view state, float normalizedTime = 0);
    // Shows the state's last pose silently: no events and no onStateFinished for that pass.
    void JumpToEnd(std::string_view state);

    // The current state; during a cross-fade, the state being left until the fade ends.
    bool IsInState(std::string_view state) const;
    bool IsInTransition() const { return _next.state >= 0; }
    AnimatorStateInfo GetCurrentStateInfo() const;
    // The state being faded into (empty name when there is no fade).
    AnimatorStateInfo GetNextStateInfo() const;

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed < 0 ? 0 : speed; }

    // One step of `seconds` (the frame's scaled time in Update); 0 rewrites the pose and fires what is due.
    void Advance(float seconds);
    // Forgets the resolved paths (after the objects below were rebuilt).
    void Rebind() { _bindings.clear(); }

    Event<const std::string&> onStateExit;
    Event<const std::string&> onStateFinished;

    // Calls `callback` once, after onStateExit, when a play of `state` is left: the play running now
    // when `state` is current, else the next one. A restart of the state by Play counts as a new play,
    // so "Play(s); NotifyOnExit(s, next)" waits for the end of that very play.
    void NotifyOnExit(std::string_view state, std::function<void()> callback);
    void ClearExitNotifications() { _exitNotifications.clear(); }

protected:
    void Update() override;

private:
    struct Playback {
        int state = -1;
        double time = 0;
        bool includeStart = false; // events at `time` itself are still due
        bool finished = false;     // onStateFinished raised (or silenced) for this play
        std::uint64_t serial = 0;  // which play of the animator this is
    };
    struct StateExit {
        std::string state;
        std::uint64_t serial;
    };
    struct ExitNotification {
        std::string state;
        std::uint64_t fromSerial;
        std::function<void()> callback;
    };

    const AnimatorState* StateOf(const Playback& playback) const;
    double Duration(const Playback& playback) const;
    AnimatorStateInfo InfoOf(const Playback& playback) const;
    void Start(int state, double time, bool includeStart, bool finished);
    void Move(Playback& playback, double step, std::vector<AnimationEvent>& events,
              std::vector<std::string>& finished);
    const AnimatorTransition* ReadyTransition() const;
    bool Holds(const AnimatorCondition& condition) const;
    void Take(const AnimatorTransition& transition);
    void ApplyPose();
    void Sample(const Playback& playback, std::vector<ChannelSample>& out);
    // The index of a parameter of that type, or -1 (logged once per name).
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    void LeaveAll();
    void Leave(const Playback& playback);
    void RaiseExit(const StateExit& exit);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _values;
    Playback _current;
    Playback _next;
    double _fadeElapsed = 0;
    double _fadeDuration = 0;
    float _speed = 1;
    std::map<const AnimationClip*, std::unique_ptr<AnimationClipBinding>> _bindings;
    std::uint64_t _lastSerial = 0;
    std::vector<StateExit> _pendingExits;
    std::vector<ExitNotification> _exitNotifications;
    mutable std::set<std::string, std::less<>> _reported;
};

} // namespace Quillane
