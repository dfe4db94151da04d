/*
 * Runs a state machine whose states play clips, and writes the resulting pose onto the objects.
 * Play, JumpToEnd and SetController switch state at once through Start, while Advance moves time
 * on and follows transitions. One playback is current and a second exists only during a fade;
 * ApplyPose merges their samples. States that are left queue in _pendingExits, and Advance raises
 * them after the pose is written, together with the events and finished states it gathered. Each
 * play gets a rising serial, which tells two plays of the same state apart.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/anim/AnimatedPropertyWriter.h"
#include "platform/anim/AnimationRegistries.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Quillane {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The old states must be left before the controller is replaced, because Leave reads their
    // names from it.
    LeaveAll();
    _controller = std::move(controller);
    _bindings.clear();
    _values.clear();
    _current = {};
    if (!_controller) return;
    // The values run parallel to the controller's parameters, all held as floats. A trigger starts
    // unset whatever its default says.
    for (const AnimatorParameter& parameter : _controller->parameters())
        _values.push_back(parameter.type == AnimatorParameterType::Trigger ? 0 : parameter.defaultValue);
    if (_controller->defaultState() >= 0) Start(_controller->defaultState(), 0, true, false);
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const int index = _controller ? _controller->FindParameter(name) : -1;
    if (index >= 0 && _controller->parameters()[static_cast<size_t>(index)].type == type) return index;
    // The prefix keeps parameter names apart from event names in the shared set. The set outlives
    // a change of controller, so a name is logged once per animator.
    if (_reported.emplace("parameter " + std::string(name)).second)
        Log::Warning("animator on '{}': no parameter '{}' of that type", gameObject().name(), name);
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        _values[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        _values[static_cast<size_t>(i)] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Parameter(name, AnimatorParameterType::Bool); i >= 0)
        _values[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && _values[static_cast<size_t>(i)] != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    // Integers pass through a float, which is exact up to 16777216; 16777217 would read back as
    // 16777216.
    if (const int i = Parameter(name, AnimatorParameterType::Int); i >= 0)
        _values[static_cast<size_t>(i)] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(_values[static_cast<size_t>(i)]) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Parameter(name, AnimatorParameterType::Float); i >= 0)
        _values[static_cast<size_t>(i)] = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? _values[static_cast<size_t>(i)] : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = _controller ? _controller->FindState(state) : -1;
    if (index < 0) {
        Log::Error("animator on '{}': no state '{}' to play", gameObject().name(), state);
        return;
    }
    LeaveAll();
    // The probe only carries the state index so that Duration can be asked before the state
    // starts. A normalizedTime of 0.25 in a 2 second clip starts at 0.5 seconds.
    Playback probe{index};
    Start(index, std::max(0.0f, normalizedTime) * Duration(probe), true, false);
}

void Animator::JumpToEnd(std::string_view state) {
    const int index = _controller ? _controller->FindState(state) : -1;
    if (index < 0) {
        Log::Error("animator on '{}': no state '{}' to jump to", gameObject().name(), state);
        return;
    }
    LeaveAll();
    Playback probe{index};
    // Marking the play as finished and its start as not due keeps a clip that does not loop from
    // raising anything as it rests at its end.
    Start(index, Duration(probe), false, true);
}

// During a fade both states are reported, the one fading out first. The current playback is not
// reset here, so callers go on to replace it.
void Animator::LeaveAll() {
    Leave(_current);
    Leave(_next);
    _next = {};
}

void Animator::Leave(const Playback& playback) {
    if (const AnimatorState* state = StateOf(playback))
        _pendingExits.push_back({state->name, playback.serial});
}

// Queues no exit for the state it replaces, so callers run LeaveAll first. The pose is written
// immediately rather than at the next step.
void Animator::Start(int state, double time, bool includeStart, bool finished) {
    _current = {state, time, includeStart, finished, ++_lastSerial};
    _next = {};
    ApplyPose();
}

void Animator::NotifyOnExit(std::string_view state, std::function<void()> callback) {
    // If play 5 of a state is restarted by Play, its exit is queued with serial 5 and the new play
    // is 6. A notification added now starts from 6, so the queued exit does not trigger it.
    const std::uint64_t from = IsInState(state) ? _current.serial : _lastSerial + 1;
    _exitNotifications.push_back({std::string(state), from, std::move(callback)});
}

void Animator::RaiseExit(const StateExit& exit) {
    onStateExit.Invoke(exit.state);
    // Due callbacks are moved out of the list before any runs, since a callback may add or clear
    // notifications and so change the list during the walk.
    std::vector<std::function<void()>> due;
    std::erase_if(_exitNotifications, [&](ExitNotification& notification) {
        if (notification.state != exit.state || exit.serial < notification.fromSerial) return false;
        due.push_back(std::move(notification.callback));
        return true;
    });
    for (const auto& callback : due)
        callback();
}

bool Animator::IsInState(std::string_view state) const {
    const AnimatorState* current = StateOf(_current);
    return current && current->name == state;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    return InfoOf(_current);
}

AnimatorStateInfo Animator::GetNextStateInfo() const {
    return InfoOf(_next);
}

// A null result stands for both no controller and an unused playback, which lets Leave, Sample and
// InfoOf accept an empty one.
const AnimatorState* Animator::StateOf(const Playback& playback) const {
    if (!_controller || playback.state < 0) return nullptr;
    return &_controller->states()[static_cast<size_t>(playback.state)];
}

double Animator::Duration(const Playback& playback) const {
    const AnimatorState* state = StateOf(playback);
    return state && state->clip ? state->clip->duration() : 0;
}

AnimatorStateInfo Animator::InfoOf(const Playback& playback) const {
    const AnimatorState* state = StateOf(playback);
    if (!state) return {};
    const double length = Duration(playback);
    const bool loop = state->clip && state->clip->loop() && length > 0;
    // The time is not wrapped, so a looping 2 second clip reports 2.5 after 5 seconds. A state
    // without length reports 1, as if complete.
    return {state->name, length > 0 ? static_cast<float>(playback.time / length) : 1.0f,
            static_cast<float>(length), loop};
}

void Animator::Update() {
    Advance(Time::deltaTime());
}

void Animator::Advance(float seconds) {
    std::vector<AnimationEvent> events;
    std::vector<std::string> finished;
    // Without a current state nothing moves, but exits queued when a controller was removed are
    // still raised below.
    if (StateOf(_current)) {
        const double step = std::max(0.0f, seconds) * _speed;
        Move(_current, step, events, finished);
        // No transition is looked for during a fade, nor in the step that ends it; the state faded
        // into gets its first chance one step later.
        if (IsInTransition()) {
            Move(_next, step, events, finished);
            _fadeElapsed += step;
            if (_fadeElapsed >= _fadeDuration) {
                Leave(_current);
                // The playback is carried over whole, so the state keeps the time it gained during
                // the fade and its serial.
                _current = _next;
                _next = {};
            }
        } else if (const AnimatorTransition* transition = ReadyTransition()) {
            Take(*transition);
        }
        ApplyPose();
    }
    // Handlers may play other states: what they leave is reported at the next step.
    const std::vector<StateExit> exits = std::move(_pendingExits);
    // Emptied before any handler runs, so that an exit queued by a handler lands in a fresh list.
    _pendingExits.clear();
    for (const AnimationEvent& event : events)
        if (AnimationEventRegistry::Dispatch(gameObject(), event.functionName, event) == 0 &&
            _reported.emplace("event " + event.functionName).second)
            Log::Warning("animator on '{}': no component takes the animation event '{}'", gameObject().name(),
                         event.functionName);
    for (const std::string& name : finished)
        onStateFinished.Invoke(name);
    for (const StateExit& exit : exits)
        RaiseExit(exit);
}

void Animator::Move(Playback& playback, double step, std::vector<AnimationEvent>& events,
                    std::vector<std::string>& finished) {
    // The playback must refer to a real state, which Advance checks before it calls this.
    const AnimatorState& state = *StateOf(playback);
    const double length = Duration(playback);
    double to = playback.time + step * std::max(0.0f, state.speed);
    const bool loop = state.clip && state.clip->loop() && length > 0;
    // A looping time keeps growing, while any other stops at the end: from 0.9 in a 1 second clip,
    // a step of 0.3 reaches 1. A state without length therefore ends on its first step.
    if (!loop) to = std::min(to, length);
    if (state.clip) state.clip->CollectEvents(playback.time, to, playback.includeStart, events);
    playback.includeStart = false;
    playback.time = to;
    // The flag keeps a state resting at its end from being reported again each step.
    if (!loop && !playback.finished && to >= length) {
        playback.finished = true;
        finished.push_back(state.name);
    }
}

const AnimatorTransition* Animator::ReadyTransition() const {
    const double length = Duration(_current);
    const double normalized = length > 0 ? _current.time / length : 1;
    // Transitions from any state come first; they never restart the state already playing.
    for (const bool any : {true, false}) {
        for (const AnimatorTransition& transition : _controller->transitions()) {
            if (any != (transition.from == AnimatorTransition::AnyState)) continue;
            if (any ? transition.to == _current.state : transition.from != _current.state) continue;
            // The time counts all passes, so once a looping clip is past an exit time of 0.9 it
            // stays past it in later passes.
            if (transition.hasExitTime && normalized < transition.exitTime) continue;
            // An empty condition list holds, so such a transition is ready as soon as its exit
            // time allows. Among several ready ones, the first in the controller's order is taken.
            if (std::all_of(transition.conditions.begin(), transition.conditions.end(),
                            [this](const AnimatorCondition& c) { return Holds(c); }))
                return &transition;
        }
    }
    return nullptr;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    // The parameter index is used unchecked, so it must fit the controller's parameter list.
    const float value = _values[static_cast<size_t>(condition.parameter)];
    switch (condition.mode) {
    case AnimatorConditionMode::If:
        return value != 0;
    case AnimatorConditionMode::IfNot:
        return value == 0;
    case AnimatorConditionMode::Greater:
        return value > condition.threshold;
    case AnimatorConditionMode::Less:
        return value < condition.threshold;
    case AnimatorConditionMode::Equals:
        return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
        return value != condition.threshold;
    }
    return false;
}

void Animator::Take(const AnimatorTransition& transition) {
    // Only triggers named by this transition's conditions are cleared; others stay set until a
    // transition uses them or ResetTrigger is called.
    for (const AnimatorCondition& condition : transition.conditions)
        if (_controller->parameters()[static_cast<size_t>(condition.parameter)].type ==
            AnimatorParameterType::Trigger)
            _values[static_cast<size_t>(condition.parameter)] = 0;
    // The current state has already moved in this step, so the new one stays at time 0, and events
    // placed there fire in the next step.
    const Playback entered{transition.to, 0, true, false, ++_lastSerial};
    if (transition.duration <= 0) {
        Leave(_current);
        _current = entered;
        return;
    }
    _next = entered;
    // A fade is set up only with a positive duration, which ApplyPose relies on when it divides by
    // it.
    _fadeElapsed = 0;
    _fadeDuration = transition.duration;
}

void Animator::Sample(const Playback& playback, std::vector<ChannelSample>& out) {
    const AnimatorState* state = StateOf(playback);
    if (!state || !state->clip) return;
    // States that share a clip share its binding, which is made on first use. The binding keeps
    // the clip alive, so the address used as the key cannot pass to another clip while the entry
    // exists.
    auto& binding = _bindings[state->clip.get()];
    if (!binding) binding = std::make_unique<AnimationClipBinding>(gameObject(), state->clip);
    binding->Sample(playback.time, out);
}

void Animator::ApplyPose() {
    std::vector<ChannelSample> from, to;
    Sample(_current, from);
    Sample(_next, to);
    // The weight is the share of the incoming state: 0.1 seconds into a 0.4 second fade it is
    // 0.25, and a value going from 0 to 10 is written as 2.5.
    const float weight =
        IsInTransition() ? static_cast<float>(std::clamp(_fadeElapsed / _fadeDuration, 0.0, 1.0)) : 0.0f;
    std::vector<bool> blended(from.size(), false);
    std::vector<ChannelSample> writes;
    for (const ChannelSample& target : to) {
        const auto match = std::find_if(from.begin(), from.end(),
                                        [&](const ChannelSample& s) { return s.SameChannel(target); });
        if (match == from.end()) {
            // A property that only the incoming clip drives takes its full value from the start of
            // the fade.
            writes.push_back(target);
            continue;
        }
        blended[static_cast<size_t>(match - from.begin())] = true;
        if (IsDiscrete(target.curve->property))
            writes.push_back(weight < 0.5f ? *match : target);
        else
            writes.push_back({target.target, target.curve, target.clip,
                              match->value + (target.value - match->value) * weight});
    }
    // What only the outgoing clip drives is written at full value until the fade ends.
    for (size_t i = 0; i < from.size(); ++i)
        if (!blended[i]) writes.push_back(from[i]);
    for (const ChannelSample& sample : writes)
        AnimatedPropertyWriter::Write(*sample.target, *sample.curve, sample.value, *sample.clip);
}

} // namespace Quillane
